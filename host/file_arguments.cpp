#include "file_arguments.h"

#include <vector>

#include "console_text.h"
#include "file_paths.h"

namespace {

enum class FileRole { kInput, kOutput };

struct FileArgument {
    const std::wstring* path;
    FileRole role;
};

std::string KindName(FileKind kind) {
    switch (kind) {
        case FileKind::kFolder:
            return "a folder";
        case FileKind::kPipe:
            return "a pipe";
        case FileKind::kDevice:
            return "a device";
        default:
            return "not a regular file";
    }
}

// A reader waiting at the other end of a refused output pipe would wait forever: opening the
// pipe for writing and closing it ends the stream it waits for.
void EndPipeForItsReader(const std::wstring& path) {
    const HANDLE pipe =
        CreateFileW(OpenablePath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (pipe != INVALID_HANDLE_VALUE) CloseHandle(pipe);
}

HRESULT CheckFileArgument(const FileArgument& argument, std::string* error) {
    const std::wstring& path = *argument.path;
    const std::string character = ForbiddenNameCharacter(path);
    if (!character.empty()) {
        *error = Quoted(path) +
                 " cannot be used: the host is a Windows program, and Windows file "
                 "names cannot hold " +
                 character;
        return HRESULT_FROM_WIN32(ERROR_INVALID_NAME);
    }
    const FileKind kind = KindOfFile(path);
    if (kind == FileKind::kRegular || kind == FileKind::kMissing || kind == FileKind::kUnknown) {
        return S_OK;
    }
    if (kind == FileKind::kPipe && argument.role == FileRole::kOutput) EndPipeForItsReader(path);
    *error = Quoted(path) + " is " + KindName(kind) +
             (argument.role == FileRole::kInput
                  ? ": an input must be a regular file (it is read with seeks)"
                  : ": an output must be a regular file or a new name (it is written with seeks)");
    return E_INVALIDARG;
}

}  // namespace

HRESULT CheckFileArguments(const CommandLine& command, std::string* error) {
    std::vector<FileArgument> arguments = {{&command.input, FileRole::kInput},
                                           {&command.output, FileRole::kOutput},
                                           {&command.save_path, FileRole::kOutput},
                                           {&command.screenshot_path, FileRole::kOutput}};
    for (const StateStep& step : command.state_steps) {
        if (step.kind == StateStep::Kind::kLoad)
            arguments.push_back({&step.value, FileRole::kInput});
    }
    for (const FileArgument& argument : arguments) {
        if (argument.path->empty()) continue;
        const HRESULT hr = CheckFileArgument(argument, error);
        if (FAILED(hr)) return hr;
    }
    return S_OK;
}
