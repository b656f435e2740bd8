// corvane.exe: lists the registered Corvane-DX plug-ins, runs WAV files through one of them in a
// filter graph, lists its presets and shows its property page.
#include <objbase.h>

#include <cstdio>

#include "command_line.h"
#include "commands.h"
#include "console_text.h"
#include "file_arguments.h"
#include "interruption.h"

namespace {

int RunCommand(const CommandLine& command) {
    switch (command.kind) {
        case CommandKind::kList:
            return RunListCommand();
        case CommandKind::kProcess:
            return RunProcessCommand(command);
        case CommandKind::kPresets:
            return RunPresetsCommand(command.plugin);
        case CommandKind::kPage:
            return RunPageCommand(command.plugin, command.screenshot_path);
    }
    return 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    InstallInterruptionHandler();
    CommandLine command;
    std::string error;
    if (!ParseCommandLine(std::vector<std::wstring>(argv + 1, argv + argc), &command, &error)) {
        PrintError(error);
        std::fputs(UsageText(), stderr);
        return 2;
    }
    if (FAILED(CheckFileArguments(command, &error))) {
        PrintError(error);
        return 1;
    }
    const HRESULT hr = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (FAILED(hr)) {
        PrintError("COM does not start (" + HresultText(hr) + ")");
        return 1;
    }
    const int exit_code = RunCommand(command);
    CoUninitialize();
    return exit_code;
}
