#include "wav_file_writer.h"

#include <vector>

HRESULT WavFileWriter::Begin(const std::wstring& target, const WavFormat& format) {
    Discard();
    const std::vector<uint8_t> header = BuildWavHeader(format, 0);
    if (header.empty()) return E_INVALIDARG;
    HRESULT hr = pending_.Create(target);
    if (SUCCEEDED(hr)) hr = pending_.file().WriteAt(0, header.data(), header.size());
    if (FAILED(hr)) {
        Discard();
        return hr;
    }
    format_ = format;
    header_bytes_ = header.size();
    data_bytes_ = 0;
    return S_OK;
}

HRESULT WavFileWriter::Append(const void* bytes, size_t count) {
    const HRESULT hr = pending_.file().WriteAt(header_bytes_ + data_bytes_, bytes, count);
    if (SUCCEEDED(hr)) data_bytes_ += count;
    return hr;
}

HRESULT WavFileWriter::Finish() {
    if (!pending_.IsOpen()) return E_UNEXPECTED;
    const std::vector<uint8_t> header = BuildWavHeader(format_, data_bytes_);
    if (header.empty()) {
        Discard();
        return HRESULT_FROM_WIN32(ERROR_FILE_TOO_LARGE);
    }
    const uint8_t pad = 0;
    HRESULT hr =
        pending_.file().WriteAt(header_bytes_ + data_bytes_, &pad, WavPadBytes(data_bytes_));
    if (SUCCEEDED(hr)) hr = pending_.file().WriteAt(0, header.data(), header.size());
    if (FAILED(hr)) Discard();
    return hr;
}
