#include "win_file.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "file_paths.h"

namespace {

// ReadFile and WriteFile take 32-bit counts.
constexpr size_t kMaxTransfer = 1u << 30;

}  // namespace

HRESULT WinFile::OpenForReading(const std::wstring& path) {
    Close();
    // Sharing writes and deletion lets a reader open a temporary file (CreateTemporary) too.
    handle_ = CreateFileW(OpenablePath(path).c_str(), GENERIC_READ,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    position_ = 0;
    return IsOpen() ? S_OK : HRESULT_FROM_WIN32(GetLastError());
}

HRESULT WinFile::CreateTemporary(const std::wstring& path) {
    Close();
    handle_ =
        CreateFileW(OpenablePath(path).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, CREATE_ALWAYS,
                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    position_ = 0;
    return IsOpen() ? S_OK : HRESULT_FROM_WIN32(GetLastError());
}

HRESULT WinFile::CreateNew(const std::wstring& path) {
    Close();
    // DELETE access lets the handle mark, unmark and rename its file.
    handle_ = CreateFileW(OpenablePath(path).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0,
                          nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    position_ = 0;
    return IsOpen() ? S_OK : HRESULT_FROM_WIN32(GetLastError());
}

HRESULT WinFile::SetDeleteOnClose(bool delete_on_close) {
    FILE_DISPOSITION_INFO disposition = {};
    disposition.DeleteFile = delete_on_close;
    return SetFileInformationByHandle(handle_, FileDispositionInfo, &disposition,
                                      sizeof(disposition))
               ? S_OK
               : HRESULT_FROM_WIN32(GetLastError());
}

HRESULT WinFile::RenameTo(const std::wstring& path) {
    const std::wstring name = NativePath(path);
    if (name.empty()) return E_INVALIDARG;
    const size_t name_bytes = name.size() * sizeof(wchar_t);
    // FILE_RENAME_INFO ends in a variable-length name; its one declared character holds the
    // terminator.
    std::vector<BYTE> buffer(sizeof(FILE_RENAME_INFO) + name_bytes);
    auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    rename->ReplaceIfExists = TRUE;
    rename->RootDirectory = nullptr;
    rename->FileNameLength = static_cast<DWORD>(name_bytes);
    std::memcpy(rename->FileName, name.data(), name_bytes);
    return SetFileInformationByHandle(handle_, FileRenameInfo, rename,
                                      static_cast<DWORD>(buffer.size()))
               ? S_OK
               : HRESULT_FROM_WIN32(GetLastError());
}

void WinFile::Close() {
    if (IsOpen()) CloseHandle(handle_);
    // Resetting the handle makes a second Close harmless.
    handle_ = INVALID_HANDLE_VALUE;
}

uint64_t WinFile::Size() const {
    LARGE_INTEGER size = {};
    if (!IsOpen() || !GetFileSizeEx(handle_, &size)) return 0;
    return static_cast<uint64_t>(size.QuadPart);
}

bool WinFile::Seek(uint64_t offset) {
    if (offset == position_) return true;
    LARGE_INTEGER to;
    to.QuadPart = static_cast<LONGLONG>(offset);
    if (!SetFilePointerEx(handle_, to, nullptr, FILE_BEGIN)) return false;
    // Updated only after the move succeeded, so a failed seek leaves the tracked position as it
    // was.
    position_ = offset;
    return true;
}

size_t WinFile::ReadAt(uint64_t offset, void* destination, size_t count) {
    auto* bytes = static_cast<BYTE*>(destination);
    size_t done = 0;
    if (!IsOpen() || !Seek(offset)) return 0;
    while (done < count) {
        DWORD got = 0;
        const DWORD wanted = static_cast<DWORD>(std::min(count - done, kMaxTransfer));
        const BOOL read = ReadFile(handle_, bytes + done, wanted, &got, nullptr);
        // Advanced by the bytes really moved, before the failure check, so the position stays
        // right after a short read.
        position_ += got;
        done += got;
        // A successful read of zero bytes is the end of the file. The caller sees an error or the
        // end only as a count below the one requested.
        if (!read || got == 0) break;
    }
    return done;
}

HRESULT WinFile::WriteAt(uint64_t offset, const void* source, size_t count) {
    const auto* bytes = static_cast<const BYTE*>(source);
    if (!IsOpen()) return E_HANDLE;
    if (!Seek(offset)) return HRESULT_FROM_WIN32(GetLastError());
    size_t done = 0;
    while (done < count) {
        DWORD put = 0;
        const DWORD wanted = static_cast<DWORD>(std::min(count - done, kMaxTransfer));
        const BOOL written = WriteFile(handle_, bytes + done, wanted, &put, nullptr);
        position_ += put;
        done += put;
        if (!written) return HRESULT_FROM_WIN32(GetLastError());
        // A write that succeeds without moving any bytes would otherwise loop forever, so it is
        // reported as a full disk.
        if (put == 0) return HRESULT_FROM_WIN32(ERROR_DISK_FULL);
    }
    return S_OK;
}
