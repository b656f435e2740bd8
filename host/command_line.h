// The command line of corvane.exe: which command, its plug-in, files and options.
#pragma once

#include <string>
#include <vector>

enum class CommandKind { kList, kProcess, kPresets, kPage };

// A change of the plug-in's state before a run: a factory preset (an index or a name) or a
// saved-stream file. Steps are applied in the order the command line gives them.
struct StateStep {
    enum class Kind { kPreset, kLoad };
    Kind kind;
    std::wstring value;
    bool operator==(const StateStep&) const = default;
};

struct CommandLine {
    CommandKind kind = CommandKind::kList;
    std::wstring plugin;
    // Input and output files of `process`; both empty for the built-in test signal.
    std::wstring input;
    std::wstring output;
    std::vector<StateStep> state_steps;
    std::wstring save_path;
    std::wstring screenshot_path;
};

// Parses the arguments after the program name; on failure `error` says what is wrong. An option
// may be given once.
bool ParseCommandLine(const std::vector<std::wstring>& args, CommandLine* command,
                      std::string* error);

// The usage text for a malformed command line.
const char* UsageText();
