// Parsing corvane.exe's arguments: what is accepted, what lands where, what is refused.
#include "command_line.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase {
    std::vector<std::wstring> args;
    bool ok;
    CommandKind kind = CommandKind::kList;
    std::wstring plugin = {};
    std::wstring input = {};
    std::wstring output = {};
    std::vector<StateStep> state_steps = {};
    std::wstring save_path = {};
    std::wstring screenshot_path = {};
};

const StateStep::Kind kPreset = StateStep::Kind::kPreset;
const StateStep::Kind kLoad = StateStep::Kind::kLoad;

TEST(CommandLine, Table) {
    const ParseCase cases[] = {
        {{L"list"}, true, CommandKind::kList},
        {{L"process", L"broadener"}, true, CommandKind::kProcess, L"broadener"},
        {{L"process", L"x.dll", L"a.wav", L"b.wav", L"--preset", L"2", L"--load", L"s.bin",
          L"--save", L"t.bin"},
         true,
         CommandKind::kProcess,
         L"x.dll",
         L"a.wav",
         L"b.wav",
         {{kPreset, L"2"}, {kLoad, L"s.bin"}},
         L"t.bin"},
        // A load given first is applied first.
        {{L"process", L"p", L"a.wav", L"b.wav", L"--load", L"s.bin", L"--preset", L"01"},
         true,
         CommandKind::kProcess,
         L"p",
         L"a.wav",
         L"b.wav",
         {{kLoad, L"s.bin"}, {kPreset, L"01"}}},
        {{L"process", L"--preset", L"Wide Room", L"p", L"a.wav", L"b.wav"},
         true,
         CommandKind::kProcess,
         L"p",
         L"a.wav",
         L"b.wav",
         {{kPreset, L"Wide Room"}}},
        {{L"presets", L"p"}, true, CommandKind::kPresets, L"p"},
        {{L"page", L"p", L"--screenshot", L"s.png"},
         true,
         CommandKind::kPage,
         L"p",
         L"",
         L"",
         {},
         L"",
         L"s.png"},
        {{}, false},
        {{L"frobnicate"}, false},
        {{L"list", L"extra"}, false},
        {{L"process"}, false},
        {{L"process", L"p", L"a.wav"}, false},
        {{L"process", L"p", L"a.wav", L"b.wav", L"c.wav"}, false},
        {{L"process", L"p", L"--preset"}, false},
        {{L"process", L"p", L"--screenshot", L"s.png"}, false},
        {{L"presets", L"p", L"--save", L"x"}, false},
        {{L"page"}, false},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.args.size() << " args, first " << (c.args.empty() ? "none" : "given"));
        CommandLine command;
        std::string error;
        ASSERT_EQ(ParseCommandLine(c.args, &command, &error), c.ok) << error;
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(command.kind, c.kind);
        EXPECT_EQ(command.plugin, c.plugin);
        EXPECT_EQ(command.input, c.input);
        EXPECT_EQ(command.output, c.output);
        EXPECT_EQ(command.state_steps, c.state_steps);
        EXPECT_EQ(command.save_path, c.save_path);
        EXPECT_EQ(command.screenshot_path, c.screenshot_path);
    }
}

TEST(CommandLine, AnOptionGivenTwiceIsRefusedByName) {
    const std::vector<std::wstring> cases[] = {
        {L"process", L"p", L"--preset", L"1", L"--preset", L"2"},
        {L"process", L"p", L"--load", L"a", L"--preset", L"1", L"--load", L"a"},
        {L"process", L"p", L"a.wav", L"b.wav", L"--save", L"s", L"--save", L"t"},
        {L"page", L"p", L"--screenshot", L"a.png", L"--screenshot", L"b.png"},
    };
    for (const std::vector<std::wstring>& args : cases) {
        const std::string option(args[args.size() - 2].begin(), args[args.size() - 2].end());
        SCOPED_TRACE(option);
        CommandLine command;
        std::string error;
        ASSERT_FALSE(ParseCommandLine(args, &command, &error));
        EXPECT_NE(error.find("'" + option + "' is given more than once"), std::string::npos)
            << error;
    }
}

}  // namespace
