// Every plug-in's help file lies beside its DLL under the name its page looks for, and names a
// topic for the page's help context (1), the general topic (2) and every context of the page's
// help table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "effects/delay_reverb/ambiora/ambiora_page.h"
#include "effects/delay_reverb/bigspace/bigspace_page.h"
#include "effects/delay_reverb/echo/echo_page.h"
#include "effects/delay_reverb/monotap/monotap_page.h"
#include "effects/delay_reverb/smallspace/smallspace_page.h"
#include "effects/delay_reverb/taps/taps_page.h"
#include "effects/dynamics/compressor/compressor_page.h"
#include "effects/dynamics/limiter/limiter_page.h"
#include "effects/dynamics/squelch/squelch_page.h"
#include "effects/filters/highcut/highcut_page.h"
#include "effects/filters/isolator/isolator_page.h"
#include "effects/filters/notch/notch_page.h"
#include "effects/filters/rumblecut/rumblecut_page.h"
#include "effects/modulation/chorus/chorus_page.h"
#include "effects/modulation/flanger/flanger_page.h"
#include "effects/modulation/phaser/phaser_page.h"
#include "effects/modulation/rotator/rotator_page.h"
#include "effects/modulation/tremolo/tremolo_page.h"
#include "effects/modulation/vibrato/vibrato_page.h"
#include "effects/harmonic/glisten/glisten_page.h"
#include "effects/harmonic/lowboost/lowboost_page.h"
#include "effects/harmonic/valvewarm/valvewarm_page.h"
#include "effects/pitch_frequency/crusher/crusher_page.h"
#include "effects/pitch_frequency/freqslide/freqslide_page.h"
#include "effects/pitch_frequency/sidebands/sidebands_page.h"
#include "effects/pitch_frequency/transposer/transposer_page.h"
#include "effects/pitch_frequency/vocoder/vocoder_page.h"
#include "effects/stereo_field/balancer/balancer_page.h"
#include "effects/stereo_field/broadener/broadener_page.h"
#include "effects/stereo_field/pan/pan_page.h"
#include "effects/stereo_field/sumdiff/sumdiff_page.h"
#include "effects/stereo_field/widener/widener_page.h"
#include "help_file_reader.h"

namespace {

// Ties a plug-in to the help description its page itself uses, so that the test follows a change
// of file name, table or fallback context without being edited.
struct PluginHelp {
    // Appears in failure messages and becomes the test's name, so it must be unique in the table
    // and made of letters and digits as googletest requires.
    const char* plugin;
    // A reference, not a copy: the page constant it is bound to must live as long as the table.
    const corvane::PageHelp& help;
};

// One line per plug-in.
const PluginHelp kPlugins[] = {
    {"broadener", kBroadenerPage.help},
    {"rumblecut", kRumblecutPage.help},
    {"highcut", kHighcutPage.help},
    {"isolator", kIsolatorPage.help},
    {"notch", kNotchPage.help},
    {"Compressor", kCompressorPage.help},
    {"Limiter", kLimiterPage.help},
    {"squelch", kSquelchPage.help},
    {"Chorus", kChorusPage.help},
    {"Flanger", kFlangerPage.help},
    {"Vibrato", kVibratoPage.help},
    {"Phaser", kPhaserPage.help},
    {"Tremolo", kTremoloPage.help},
    {"rotator", kRotatorPage.help},
    {"Echo", kEchoPage.help},
    {"monotap", kMonotapPage.help},
    {"bigspace", kBigspacePage.help},
    {"smallspace", kSmallspacePage.help},
    {"taps", kTapsPage.help},
    {"Ambiora", kAmbioraPage.help},
    {"glisten", kGlistenPage.help},
    {"lowboost", kLowboostPage.help},
    {"valvewarm", kValvewarmPage.help},
    {"crusher", kCrusherPage.help},
    {"sidebands", kSidebandsPage.help},
    {"Vocoder", kVocoderPage.help},
    {"freqslide", kFreqslidePage.help},
    {"transposer", kTransposerPage.help},
    {"sumdiff", kSumDiffPage.help},
    {"widener", kWidenerPage.help},
    {"Pan", kPanPage.help},
    {"balancer", kBalancerPage.help},
};

// The full path of a file in the plug-in folder, which is the one CORVANE_PLUGIN_DIR names or,
// when that is unset, the current directory.
std::wstring PluginFile(const char* name) {
    const char* folder = std::getenv("CORVANE_PLUGIN_DIR");
    std::wstring path = folder ? std::wstring(folder, folder + std::strlen(folder)) : L".";
    // Widens char by char without a code page, which is right for plain ASCII names; the folder
    // above is treated the same way.
    return path + L"\\" + std::wstring(name, name + std::strlen(name));
}

// One instance per row of kPlugins, so a bad help file fails under its own plug-in's name and
// leaves the others to run.
class HelpFiles : public testing::TestWithParam<PluginHelp> {};

TEST_P(HelpFiles, NameATopicForEveryContextOfThePage) {
    const PluginHelp& plugin = GetParam();
    corvane::test::HelpFileReader file;
    // Nothing below means anything without a loaded file, so this stops the test and names the
    // file it looked for.
    ASSERT_TRUE(file.Load(PluginFile(plugin.help.fileName))) << plugin.help.fileName;
    // A set, because controls can share a context and the fallback may repeat 1 or 2: with a
    // fallback of 1 it still holds just {1, 2} here.
    std::set<DWORD> contexts = {1, 2, plugin.help.fallbackContext};
    // A page without context help has no table.
    for (const corvane::HelpContextPair* entry = plugin.help.table; entry && entry->controlId != 0;
         ++entry) {
        // The table has no count; a control id of 0 closes it, so a new entry has to go before
        // that one.
        contexts.insert(entry->context);
    }
    const auto titles = file.ContextTitles();
    for (DWORD context : contexts) {
        const auto found = titles.find(context);
        // Stops at the first context without an entry, since `found` could not be read on the next
        // line.
        ASSERT_NE(found, titles.end()) << plugin.plugin << ": no topic for context " << context;
        // An entry can exist and still lead to no known topic start, which the reader reports as
        // an empty title. This does not stop the loop, so further such contexts are listed in the
        // same run.
        EXPECT_FALSE(found->second.empty()) << plugin.plugin << ": context " << context;
    }
    // rfind with position 0 can match at the very start alone, so this asks whether the title
    // begins with the prefix; both spaces belong to it.
    EXPECT_EQ(file.Title().rfind("Corvane-DX  ", 0), 0u) << file.Title();
}

// The generator replaces the default numbering with the plug-in's name, which lets one plug-in be
// picked by a test filter.
INSTANTIATE_TEST_SUITE_P(EveryPlugin, HelpFiles, testing::ValuesIn(kPlugins),
                         [](const auto& info) { return std::string(info.param.plugin); });

}  // namespace
