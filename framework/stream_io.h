// Whole reads and writes on a host's IStream. Streams may report success with a short count
// (the stream ended), so every transfer checks the count it was given.
#pragma once

#include <objidl.h>

namespace corvane {

// S_OK only when all `size` bytes arrived; the stream's own error, or E_FAIL for a short read.
HRESULT ReadExact(IStream* stream, void* data, ULONG size);

// S_OK only when all `size` bytes were written; the stream's own error, or STG_E_MEDIUMFULL.
HRESULT WriteExact(IStream* stream, const void* data, ULONG size);

}  // namespace corvane
