/*
 * Saves and loads an effect's state as a header followed by its parameter block, with both
 * directions computing the check value alike.
 */
#include "framework/saved_stream.h"

#include "framework/stream_io.h"

namespace corvane {
namespace {

// A 100-byte block gives 120 + 20 = 140.
std::int32_t CheckValueFor(ULONG blockSize) { return SavedStreamSizeMax(blockSize) + 20; }

}  // namespace

HRESULT WriteSavedStream(IStream* stream, REFIID iid, const void* block, ULONG blockSize) {
    const StreamHeader header{CheckValueFor(blockSize), iid};
    const HRESULT hr = WriteExact(stream, &header, sizeof(header));
    if (FAILED(hr)) return hr;
    return WriteExact(stream, block, blockSize);
}

HRESULT ReadSavedStream(IStream* stream, REFIID iid, void* block, ULONG blockSize) {
    StreamHeader header{};
    HRESULT hr = ReadExact(stream, &header, sizeof(header));
    if (FAILED(hr)) return hr;
    // Both header checks come before the block is read, so a mismatch leaves `block` untouched.
    if (header.checkValue != CheckValueFor(blockSize)) return E_FAIL;
    if (!IsEqualGUID(header.iid, iid)) return E_FAIL;
    return ReadExact(stream, block, blockSize);
}

}  // namespace corvane
