// Matching a PLUGIN argument against the registered DLLs.
#include "plugin_registry.h"

#include <gtest/gtest.h>

namespace {

TEST(FindPlugin, MatchesTheDllFileNameInAnySpelling) {
    const std::vector<RegisteredPlugin> plugins = {
        {L"Corvane-DX  Chorus", {}, L"Z:\\build\\plugins\\Chorus.dll"},
        {L"Corvane-DX  Broadener", {}, L"C:\\plugins\\broadener.dll"},
        {L"Corvane-DX  Unbound", {}, L""},
    };
    const struct {
        const wchar_t* argument;
        const wchar_t* found;
    } cases[] = {
        {L"broadener", L"Corvane-DX  Broadener"},
        {L"BROADENER", L"Corvane-DX  Broadener"},
        {L"Broadener.DLL", L"Corvane-DX  Broadener"},
        {L"/work/main/build/win/plugins/broadener.dll", L"Corvane-DX  Broadener"},
        {L"D:\\elsewhere\\chorus.dll", L"Corvane-DX  Chorus"},
        {L"chorus", L"Corvane-DX  Chorus"},
        {L"broad", nullptr},
        {L"broadener.dll.bak", nullptr},
        {L"", nullptr},
        {L".dll", nullptr},
    };
    for (const auto& c : cases) {
        // The index comes from pointer subtraction, which works only while c is a reference into
        // the array.
        SCOPED_TRACE(testing::Message() << "argument index " << (&c - cases));
        const RegisteredPlugin* plugin = FindPlugin(plugins, c.argument);
        if (c.found == nullptr) {
            EXPECT_EQ(plugin, nullptr);
        } else {
            ASSERT_NE(plugin, nullptr);
            EXPECT_EQ(plugin->name, c.found);
        }
    }
}

}  // namespace
