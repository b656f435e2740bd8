#include "wav_file_writer.h"

#include <vector>

#include "file_paths.h"

namespace {

// Attempts at a free temporary name before giving up.
constexpr int kTempNameAttempts = 100;

}  // namespace

HRESULT WavFileWriter::Begin(const std::wstring& target, const WavFormat& format) {
    Discard();
    const std::vector<uint8_t> header = BuildWavHeader(format, 0);
    if (header.empty()) return E_INVALIDARG;
    // Beside the target, so that the final rename stays on one volume, and named after it, so
    // that a file left by a killed run says what it was; CREATE_NEW never takes over a file.
    const std::wstring stem = target + L".partial-" + std::to_wstring(GetCurrentProcessId()) + L"-";
    HRESULT hr = HRESULT_FROM_WIN32(ERROR_FILE_EXISTS);
    for (int i = 0; i < kTempNameAttempts && hr == HRESULT_FROM_WIN32(ERROR_FILE_EXISTS); ++i) {
        hr = file_.CreateNew(stem + std::to_wstring(i));
        if (SUCCEEDED(hr)) temp_path_ = stem + std::to_wstring(i);
    }
    if (SUCCEEDED(hr)) hr = file_.WriteAt(0, header.data(), header.size());
    if (FAILED(hr)) {
        Discard();
        return hr;
    }
    target_ = target;
    format_ = format;
    header_bytes_ = header.size();
    data_bytes_ = 0;
    return S_OK;
}

HRESULT WavFileWriter::Append(const void* bytes, size_t count) {
    const HRESULT hr = file_.WriteAt(header_bytes_ + data_bytes_, bytes, count);
    if (SUCCEEDED(hr)) data_bytes_ += count;
    return hr;
}

HRESULT WavFileWriter::Commit() {
    if (!file_.IsOpen()) return E_UNEXPECTED;
    const std::vector<uint8_t> header = BuildWavHeader(format_, data_bytes_);
    if (header.empty()) {
        Discard();
        return HRESULT_FROM_WIN32(ERROR_FILE_TOO_LARGE);
    }
    const uint8_t pad = 0;
    HRESULT hr = file_.WriteAt(header_bytes_ + data_bytes_, &pad, WavPadBytes(data_bytes_));
    if (SUCCEEDED(hr)) hr = file_.WriteAt(0, header.data(), header.size());
    if (FAILED(hr)) {
        Discard();
        return hr;
    }
    file_.Close();
    if (!MoveFileExW(OpenablePath(temp_path_).c_str(), OpenablePath(target_).c_str(),
                     MOVEFILE_REPLACE_EXISTING)) {
        hr = HRESULT_FROM_WIN32(GetLastError());
        DeleteFileW(OpenablePath(temp_path_).c_str());
    }
    temp_path_.clear();
    return hr;
}

void WavFileWriter::Discard() {
    file_.Close();
    if (!temp_path_.empty()) DeleteFileW(OpenablePath(temp_path_).c_str());
    temp_path_.clear();
}
