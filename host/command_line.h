// The command line of corvane.exe: which command, its plug-in, files and options.
#pragma once

#include <string>
#include <vector>

enum class CommandKind { kList, kProcess, kPresets, kPage };

struct CommandLine {
    CommandKind kind = CommandKind::kList;
    std::wstring plugin;
    // Input and output files of `process`; both empty for the built-in test signal.
    std::wstring input;
    std::wstring output;
    std::wstring preset;
    std::wstring load_path;
    std::wstring save_path;
    std::wstring screenshot_path;
};

// Parses the arguments after the program name; on failure `error` says what is wrong.
bool ParseCommandLine(const std::vector<std::wstring>& args, CommandLine* command,
                      std::string* error);

// The usage text for a malformed command line.
const char* UsageText();
