// The effect's part of a saved stream, after the version prefix: a header of a check value (the
// block size + 40) and the parameter interface's IID, then the parameter block.
#pragma once

#include <objidl.h>

#include <cstdint>

namespace corvane {

struct StreamHeader {
    std::int32_t checkValue;
    GUID iid;
};
static_assert(sizeof(StreamHeader) == 20);

constexpr int SavedStreamSizeMax(std::size_t blockSize) { return static_cast<int>(blockSize) + 20; }

HRESULT WriteSavedStream(IStream* stream, REFIID iid, const void* block, ULONG blockSize);

// Reads the header and the block into `block` (a caller's local). E_FAIL for a header of another
// effect or block size, the stream's error or E_FAIL for a short read; `block` is then unusable.
HRESULT ReadSavedStream(IStream* stream, REFIID iid, void* block, ULONG blockSize);

}  // namespace corvane
