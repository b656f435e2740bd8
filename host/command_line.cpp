#include "command_line.h"

#include <map>
#include <set>

#include "console_text.h"

namespace {

struct CommandRule {
    CommandKind kind;
    size_t min_positional;
    size_t max_positional;
};

// Built on the first call and kept, so iterators into it stay valid for the caller.
const std::map<std::wstring, CommandRule>& Commands() {
    static const std::map<std::wstring, CommandRule> commands = {
        {L"list", {CommandKind::kList, 0, 0}},
        {L"process", {CommandKind::kProcess, 1, 3}},
        {L"presets", {CommandKind::kPresets, 1, 1}},
        {L"page", {CommandKind::kPage, 1, 1}},
    };
    return commands;
}

std::wstring* NewStateStep(StateStep::Kind kind, CommandLine* command) {
    command->state_steps.push_back({kind, {}});
    return &command->state_steps.back().value;
}

// Where the option's value goes in `command`, or null when the command has no such option.
std::wstring* OptionTarget(const std::wstring& option, CommandLine* command) {
    if (command->kind == CommandKind::kProcess) {
        if (option == L"--preset") return NewStateStep(StateStep::Kind::kPreset, command);
        if (option == L"--load") return NewStateStep(StateStep::Kind::kLoad, command);
        if (option == L"--save") return &command->save_path;
    }
    if (command->kind == CommandKind::kPage && option == L"--screenshot") {
        return &command->screenshot_path;
    }
    return nullptr;
}

}  // namespace

bool ParseCommandLine(const std::vector<std::wstring>& args, CommandLine* command,
                      std::string* error) {
    if (args.empty()) {
        *error = "no command given";
        return false;
    }
    const auto rule = Commands().find(args[0]);
    if (rule == Commands().end()) {
        *error = "unknown command " + Quoted(args[0]);
        return false;
    }
    command->kind = rule->second.kind;
    std::vector<std::wstring> positional;
    std::set<std::wstring> options_seen;
    for (size_t i = 1; i < args.size(); ++i) {
        if (!args[i].starts_with(L"--")) {
            positional.push_back(args[i]);
            continue;
        }
        std::wstring* target = OptionTarget(args[i], command);
        if (target == nullptr) {
            *error = "unknown option " + Quoted(args[i]);
            return false;
        }
        if (!options_seen.insert(args[i]).second) {
            *error = "option " + Quoted(args[i]) + " is given more than once; give it once";
            return false;
        }
        if (i + 1 == args.size()) {
            *error = "option " + Quoted(args[i]) + " needs a value";
            return false;
        }
        *target = args[++i];
        if (target->empty()) {
            *error = "option " + Quoted(args[i - 1]) + " needs a value, not an empty one";
            return false;
        }
    }
    const size_t count = positional.size();
    // `process` takes a plug-in alone or a plug-in with both files.
    if (count < rule->second.min_positional || count > rule->second.max_positional ||
        (command->kind == CommandKind::kProcess && count == 2)) {
        *error = "wrong number of arguments for " + Quoted(args[0]);
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        if (positional[i].empty()) {
            *error = "an empty " + std::string(i == 0 ? "plug-in name" : "file path") + " for " +
                     Quoted(args[0]);
            return false;
        }
    }
    if (count > 0) command->plugin = positional[0];
    if (count == 3) {
        command->input = positional[1];
        command->output = positional[2];
    }
    return true;
}

const char* UsageText() {
    return "usage:\n"
           "  corvane list\n"
           "  corvane process PLUGIN [IN.wav OUT.wav] [--preset N|NAME] [--load FILE] "
           "[--save FILE]\n"
           "    (--preset and --load are applied in the order given)\n"
           "  corvane presets PLUGIN\n"
           "  corvane page PLUGIN [--screenshot FILE.png]\n"
           "PLUGIN is a plug-in's name (its DLL file name without extension) or its DLL path.\n";
}
