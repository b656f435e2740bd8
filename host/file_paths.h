// Paths as the user typed them, made whole and compared the way the file system sees them, and
// file errors in words.
#pragma once

#include <windows.h>

#include <string>

// The absolute form of `path`, of any length; empty when it cannot be formed. Under Wine a path
// that begins with '/' comes from a Linux command line and means that Linux path, even with two
// slashes (which Windows would read as a network share).
std::wstring FullPath(const std::wstring& path);

// The form CreateFileW takes at any length: the full path, behind the \\?\ prefix when it is
// too long for the plain form.
std::wstring OpenablePath(const std::wstring& path);

// The full path in the form the system's own file calls take (\??\C:\..., \??\UNC\...), as a
// rename by handle needs it; empty when no full path can be formed.
std::wstring NativePath(const std::wstring& path);

// True when the two paths name one file: the same full path, compared without case as Windows
// does, or, when both exist, the same file by volume and file index (links, other spellings).
bool SameFile(const std::wstring& a, const std::wstring& b);

bool FileExists(const std::wstring& path);

enum class FileKind { kMissing, kRegular, kFolder, kPipe, kDevice, kUnknown };

// What `path` names; kUnknown when it exists but cannot be looked at (the open will say why).
FileKind KindOfFile(const std::wstring& path);

// The first character of `path` that no Windows file name can hold (< > | ? * ", a control
// character, a ':' other than the one of a drive as in C:\), in words; empty when there is none.
std::string ForbiddenNameCharacter(const std::wstring& path);

// True when the folder that would hold `path` exists.
bool ParentFolderExists(const std::wstring& path);

// What went wrong with `path`, in words: "the folder of 'x' does not exist", "'x' cannot be
// written: access is denied", "the disk is full (writing 'x')", or the code.
std::string DescribeFileError(HRESULT hr, const std::wstring& path);
