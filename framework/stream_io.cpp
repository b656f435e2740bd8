/*
 * Makes one transfer call per request with no retry, passes a failed HRESULT on unchanged, and
 * turns a short count under a success code into an error.
 */
#include "framework/stream_io.h"

namespace corvane {

HRESULT ReadExact(IStream* stream, void* data, ULONG size) {
    ULONG done = 0;
    const HRESULT hr = stream->Read(data, size, &done);
    if (FAILED(hr)) return hr;
    return done == size ? S_OK : E_FAIL;
}

HRESULT WriteExact(IStream* stream, const void* data, ULONG size) {
    ULONG done = 0;
    const HRESULT hr = stream->Write(data, size, &done);
    if (FAILED(hr)) return hr;
    return done == size ? S_OK : STG_E_MEDIUMFULL;
}

}  // namespace corvane
