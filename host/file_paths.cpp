#include "file_paths.h"

#include <cwctype>

#include "console_text.h"

namespace {

constexpr wchar_t kLongPathPrefix[] = L"\\\\?\\";

std::wstring Lowered(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

bool FileIdentity(const std::wstring& path, BY_HANDLE_FILE_INFORMATION* info) {
    const HANDLE file = CreateFileW(OpenablePath(path).c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool known = GetFileInformationByHandle(file, info) != 0;
    CloseHandle(file);
    return known;
}

}  // namespace

std::wstring FullPath(const std::wstring& path) {
    if (path.empty()) return {};
    // The first call tells the length the result needs, terminator included.
    const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (needed == 0) return {};
    std::wstring full(needed, L'\0');
    const DWORD written = GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
    if (written == 0 || written >= needed) return {};
    full.resize(written);
    return full;
}

std::wstring OpenablePath(const std::wstring& path) {
    const std::wstring full = FullPath(path);
    if (full.empty() || full.size() < MAX_PATH || full.starts_with(kLongPathPrefix)) {
        return full.empty() ? path : full;
    }
    return kLongPathPrefix + full;
}

std::wstring NativePath(const std::wstring& path) {
    const std::wstring full = FullPath(path);
    if (full.empty()) return {};
    if (full.starts_with(kLongPathPrefix)) return L"\\??\\" + full.substr(4);
    if (full.starts_with(L"\\\\")) return L"\\??\\UNC\\" + full.substr(2);
    return L"\\??\\" + full;
}

bool SameFile(const std::wstring& a, const std::wstring& b) {
    const std::wstring full_a = FullPath(a);
    const std::wstring full_b = FullPath(b);
    if (!full_a.empty() && Lowered(full_a) == Lowered(full_b)) return true;
    BY_HANDLE_FILE_INFORMATION info_a, info_b;
    return FileIdentity(a, &info_a) && FileIdentity(b, &info_b) &&
           info_a.dwVolumeSerialNumber == info_b.dwVolumeSerialNumber &&
           info_a.nFileIndexHigh == info_b.nFileIndexHigh &&
           info_a.nFileIndexLow == info_b.nFileIndexLow;
}

bool FileExists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(OpenablePath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool ParentFolderExists(const std::wstring& path) {
    const std::wstring full = FullPath(path);
    const size_t slash = full.find_last_of(L"\\/");
    if (slash == std::wstring::npos) return false;
    std::wstring folder = full.substr(0, slash + 1);
    const DWORD attributes = GetFileAttributesW(OpenablePath(folder).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string DescribeFileError(HRESULT hr, const std::wstring& path) {
    const std::string name = Quoted(path);
    switch (hr) {
        case HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND):
            return "the folder of " + name + " does not exist";
        case HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND):
            // Creating a file in a folder that exists fails so when the file system refuses the
            // name (too long, say).
            return ParentFolderExists(path) && !FileExists(path) ? name + " cannot be created there"
                                                                 : name + " does not exist";
        case HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED):
        case HRESULT_FROM_WIN32(ERROR_WRITE_PROTECT):
            return name + " cannot be written: access is denied";
        case HRESULT_FROM_WIN32(ERROR_DISK_FULL):
        case HRESULT_FROM_WIN32(ERROR_HANDLE_DISK_FULL):
            return "the disk is full (writing " + name + ")";
        case HRESULT_FROM_WIN32(ERROR_FILENAME_EXCED_RANGE):
            return name + " is too long a path";
        case HRESULT_FROM_WIN32(ERROR_FILE_TOO_LARGE):
            return name + " would be larger than a WAV file can be (4 GiB)";
    }
    return name + " (" + HresultText(hr) + ")";
}
