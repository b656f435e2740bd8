#include "file_paths.h"

#include <cstdio>
#include <cwchar>
#include <cwctype>

#include "console_text.h"

namespace {

constexpr wchar_t kLongPathPrefix[] = L"\\\\?\\";
constexpr wchar_t kDevicePrefix[] = L"\\\\.\\";

std::wstring Lowered(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

// A handle for looking at what `path` is: it reads nothing, so a pipe opens without waiting.
HANDLE OpenForAttributes(const std::wstring& path) {
    return CreateFileW(OpenablePath(path).c_str(), FILE_READ_ATTRIBUTES,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

bool FileIdentity(const std::wstring& path, BY_HANDLE_FILE_INFORMATION* info) {
    const HANDLE file = OpenForAttributes(path);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool known = GetFileInformationByHandle(file, info) != 0;
    CloseHandle(file);
    return known;
}

// Wine's own conversion of a Linux path into the Windows path that names it; empty when not
// running under Wine or when Wine cannot convert it.
std::wstring WindowsPathOfLinuxPath(const std::wstring& linux_path) {
    using ToDosFileName = WCHAR*(CDECL*)(const char*);
    static const auto to_dos_file_name = reinterpret_cast<ToDosFileName>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_dos_file_name")));
    if (to_dos_file_name == nullptr) return {};
    WCHAR* converted = to_dos_file_name(Utf8(linux_path).c_str());
    if (converted == nullptr) return {};
    std::wstring windows_path = converted;
    HeapFree(GetProcessHeap(), 0, converted);
    return windows_path;
}

// The name of a character no Windows file name holds, or empty for one it may.
std::string ForbiddenCharacterName(wchar_t c) {
    if (c < 0x20) {
        char code[8];
        std::snprintf(code, sizeof(code), "0x%02X", static_cast<unsigned>(c));
        return std::string("the control character ") + code;
    }
    if (std::wcschr(L"<>|?*\"", c) == nullptr) return {};
    return std::string("'") + static_cast<char>(c) + "'";
}

}  // namespace

std::wstring FullPath(const std::wstring& path) {
    if (path.empty()) return {};
    const std::wstring converted = path.starts_with(L'/') ? WindowsPathOfLinuxPath(path) : L"";
    const std::wstring& windows_path = converted.empty() ? path : converted;
    // The first call tells the length the result needs, terminator included.
    const DWORD needed = GetFullPathNameW(windows_path.c_str(), 0, nullptr, nullptr);
    if (needed == 0) return {};
    std::wstring full(needed, L'\0');
    const DWORD written = GetFullPathNameW(windows_path.c_str(), needed, full.data(), nullptr);
    if (written == 0 || written >= needed) return {};
    full.resize(written);
    return full;
}

std::wstring OpenablePath(const std::wstring& path) {
    const std::wstring full = FullPath(path);
    // MAX_PATH (260) counts the terminator, so 259 characters still go plain and 260 get the
    // prefix. A path that has the prefix already must not get it twice.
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
    // Two paths that both fail to resolve would compare equal as empty strings, hence the test.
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

FileKind KindOfFile(const std::wstring& path) {
    const HANDLE file = OpenForAttributes(path);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileKind::kMissing
                                                                              : FileKind::kUnknown;
    }
    FileKind kind = FileKind::kUnknown;
    BY_HANDLE_FILE_INFORMATION info;
    switch (GetFileType(file)) {
        case FILE_TYPE_PIPE:
            kind = FileKind::kPipe;
            break;
        case FILE_TYPE_CHAR:
            kind = FileKind::kDevice;
            break;
        case FILE_TYPE_DISK:
            if (GetFileInformationByHandle(file, &info)) {
                kind = info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? FileKind::kFolder
                                                                        : FileKind::kRegular;
            }
            break;
    }
    CloseHandle(file);
    return kind;
}

std::string ForbiddenNameCharacter(const std::wstring& path) {
    size_t start = 0;
    if (path.starts_with(kLongPathPrefix) || path.starts_with(kDevicePrefix)) start = 4;
    // A drive's colon, as in C:\x. "c:x" is refused too: Windows would read it as a file in
    // drive C's current folder, where a Linux name means a file named so.
    const bool drive = path.size() >= start + 3 && path[start + 1] == L':' &&
                       std::iswalpha(path[start]) != 0 &&
                       (path[start + 2] == L'\\' || path[start + 2] == L'/');
    for (size_t i = start; i < path.size(); ++i) {
        if (path[i] == L':' && !(drive && i == start + 1)) return "':' (other than a drive's)";
        const std::string name = ForbiddenCharacterName(path[i]);
        if (!name.empty()) return name;
    }
    return {};
}

bool ParentFolderExists(const std::wstring& path) {
    const std::wstring full = FullPath(path);
    const size_t slash = full.find_last_of(L"\\/");
    if (slash == std::wstring::npos) return false;
    // The slash stays: the parent of C:\a.wav must be C:\, since C: alone means the current folder
    // of that drive.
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
