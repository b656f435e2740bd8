#include "win_file.h"

#include <algorithm>

namespace {

// ReadFile and WriteFile take 32-bit counts.
constexpr size_t kMaxTransfer = 1u << 30;

OVERLAPPED AtOffset(uint64_t offset) {
    OVERLAPPED at = {};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return at;
}

}  // namespace

HRESULT WinFile::OpenForReading(const std::wstring& path) {
    Close();
    handle_ = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
    return IsOpen() ? S_OK : HRESULT_FROM_WIN32(GetLastError());
}

HRESULT WinFile::CreateForWriting(const std::wstring& path) { return Create(path, CREATE_ALWAYS); }

HRESULT WinFile::CreateNew(const std::wstring& path) { return Create(path, CREATE_NEW); }

HRESULT WinFile::Create(const std::wstring& path, DWORD disposition) {
    Close();
    handle_ = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, disposition,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
    return IsOpen() ? S_OK : HRESULT_FROM_WIN32(GetLastError());
}

void WinFile::Close() {
    if (IsOpen()) CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
}

uint64_t WinFile::Size() const {
    LARGE_INTEGER size = {};
    if (!IsOpen() || !GetFileSizeEx(handle_, &size)) return 0;
    return static_cast<uint64_t>(size.QuadPart);
}

size_t WinFile::ReadAt(uint64_t offset, void* destination, size_t count) {
    auto* bytes = static_cast<BYTE*>(destination);
    size_t done = 0;
    while (IsOpen() && done < count) {
        OVERLAPPED at = AtOffset(offset + done);
        DWORD got = 0;
        const DWORD wanted = static_cast<DWORD>(std::min(count - done, kMaxTransfer));
        if (!ReadFile(handle_, bytes + done, wanted, &got, &at) || got == 0) break;
        done += got;
    }
    return done;
}

HRESULT WinFile::WriteAt(uint64_t offset, const void* source, size_t count) {
    const auto* bytes = static_cast<const BYTE*>(source);
    size_t done = 0;
    while (done < count) {
        if (!IsOpen()) return E_HANDLE;
        OVERLAPPED at = AtOffset(offset + done);
        DWORD put = 0;
        const DWORD wanted = static_cast<DWORD>(std::min(count - done, kMaxTransfer));
        if (!WriteFile(handle_, bytes + done, wanted, &put, &at)) {
            return HRESULT_FROM_WIN32(GetLastError());
        }
        if (put == 0) return E_FAIL;
        done += put;
    }
    return S_OK;
}
