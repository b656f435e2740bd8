// The plug-ins the every-plug-in suite runs over.
//
// A plug-in joins with one line below, Entry<its traits, its interface's slot table>("its DLL's
// file name without .dll"), and the includes of the two. The slot table is the interface's method
// order as a contract, written from groups (tests/win/common/interface_slots.h) in
// tests/win/effects/<family>/<plugin>_slots.h. Everything else comes from the traits the plug-in's
// filter is built from. Each plug-in's cases run in a process of their own
// (tests/win/CMakeLists.txt), named every_plugin_<DLL name>; the check below runs in "framework".
#include "effects/dynamics/compressor/compressor_traits.h"
#include "effects/dynamics/limiter/limiter_traits.h"
#include "effects/dynamics/squelch/squelch_traits.h"
#include "effects/stereo_field/broadener/broadener_traits.h"
#include "effects/stereo_field/pan/pan_traits.h"
#include "effects/stereo_field/balancer/balancer_traits.h"
#include "effects/delay_reverb/ambiora/ambiora_traits.h"
#include "effects/delay_reverb/bigspace/bigspace_traits.h"
#include "effects/delay_reverb/echo/echo_traits.h"
#include "effects/delay_reverb/monotap/monotap_traits.h"
#include "effects/delay_reverb/smallspace/smallspace_traits.h"
#include "effects/delay_reverb/taps/taps_traits.h"
#include "effects/filters/highcut/highcut_traits.h"
#include "effects/filters/isolator/isolator_traits.h"
#include "effects/filters/notch/notch_traits.h"
#include "effects/filters/rumblecut/rumblecut_traits.h"
#include "effects/harmonic/glisten/glisten_traits.h"
#include "effects/harmonic/lowboost/lowboost_traits.h"
#include "effects/harmonic/valvewarm/valvewarm_traits.h"
#include "effects/stereo_field/sumdiff/sumdiff_traits.h"
#include "effects/stereo_field/widener/widener_traits.h"
#include "effects/modulation/chorus/chorus_traits.h"
#include "effects/modulation/flanger/flanger_traits.h"
#include "effects/modulation/phaser/phaser_traits.h"
#include "effects/modulation/rotator/rotator_traits.h"
#include "effects/modulation/tremolo/tremolo_traits.h"
#include "effects/modulation/vibrato/vibrato_traits.h"
#include "delay_reverb/ambiora_slots.h"
#include "delay_reverb/echo_slots.h"
#include "delay_reverb/monotap_slots.h"
#include "delay_reverb/nested_reverb_slots.h"
#include "delay_reverb/taps_slots.h"
#include "every_plugin_fixture.h"
#include "dynamics/compressor_slots.h"
#include "dynamics/limiter_slots.h"
#include "dynamics/squelch_slots.h"
#include "filters/biquad_slots.h"
#include "modulation/chorus_slots.h"
#include "modulation/flanger_slots.h"
#include "modulation/phaser_slots.h"
#include "modulation/rotator_slots.h"
#include "modulation/tremolo_slots.h"
#include "modulation/vibrato_slots.h"
#include "harmonic/glisten_slots.h"
#include "harmonic/lowboost_slots.h"
#include "harmonic/valvewarm_slots.h"
#include "stereo_field/balancer_slots.h"
#include "stereo_field/broadener_slots.h"
#include "stereo_field/pan_slots.h"
#include "stereo_field/sumdiff_slots.h"
#include "stereo_field/widener_slots.h"

// The string must repeat the DLL's file name with its exact upper and lower case, since the check
// below compares the two as plain strings: "Pan" matches Pan.dll, while "pan" would not. A slot
// table can serve more than one plug-in, as kNestedReverbSlots does for bigspace and smallspace.
// The traits and the slot table on a line have to belong to the same effect, because the slot
// tests call the filter's interface by the order that table gives.
const PluginEntry kEveryPlugin[] = {
    Entry<RumblecutTraits, kRumblecutSlots>("rumblecut"),
    Entry<HighcutTraits, kHighcutSlots>("highcut"),
    Entry<IsolatorTraits, kIsolatorSlots>("isolator"),
    Entry<NotchTraits, kNotchSlots>("notch"),
    Entry<BroadenerTraits, kBroadenerSlots>("broadener"),
    Entry<SumDiffTraits, kSumDiffSlots>("sumdiff"),
    Entry<WidenerTraits, kWidenerSlots>("widener"),
    Entry<PanTraits, kPanSlots>("Pan"),
    Entry<BalancerTraits, kBalancerSlots>("balancer"),
    Entry<CompressorTraits, kCompressorSlots>("Compressor"),
    Entry<LimiterTraits, kLimiterSlots>("Limiter"),
    Entry<SquelchTraits, kSquelchSlots>("squelch"),
    Entry<ChorusTraits, kChorusSlots>("Chorus"),
    Entry<FlangerTraits, kFlangerSlots>("Flanger"),
    Entry<VibratoTraits, kVibratoSlots>("Vibrato"),
    Entry<PhaserTraits, kPhaserSlots>("Phaser"),
    Entry<TremoloTraits, kTremoloSlots>("Tremolo"),
    Entry<RotatorTraits, kRotatorSlots>("rotator"),
    Entry<GlistenTraits, kGlistenSlots>("glisten"),
    Entry<LowboostTraits, kLowboostSlots>("lowboost"),
    Entry<ValvewarmTraits, kValvewarmSlots>("valvewarm"),
    Entry<EchoTraits, kEchoSlots>("Echo"),
    Entry<MonotapTraits, kMonotapSlots>("monotap"),
    Entry<BigspaceTraits, kNestedReverbSlots>("bigspace"),
    Entry<SmallspaceTraits, kNestedReverbSlots>("smallspace"),
    Entry<TapsTraits, kTapsSlots>("taps"),
    Entry<AmbioraTraits, kAmbioraSlots>("Ambiora"),
};
// Taken from the array itself, so adding or removing a line needs no second edit. A line entered
// twice counts twice.
const std::size_t kEveryPluginCount = std::size(kEveryPlugin);

// Every DLL the build puts in the plug-in folder has a line above.
TEST(EveryPluginList, NamesEveryBuiltPlugin) {
    char directory[MAX_PATH] = {};
    // A result of 0 means the variable is unset or empty. Going on would search "\*.dll", the root
    // of the current drive, so the test stops here.
    ASSERT_GT(GetEnvironmentVariableA("CORVANE_PLUGIN_DIR", directory, MAX_PATH), 0u);
    WIN32_FIND_DATAA found{};
    const HANDLE search = FindFirstFileA((std::string(directory) + "\\*.dll").c_str(), &found);
    // A failed search returns INVALID_HANDLE_VALUE and not null. A folder without a single DLL
    // ends up here too, so the loop can count on a first match.
    ASSERT_NE(INVALID_HANDLE_VALUE, search);
    int built = 0;
    // FindFirstFileA has already filled in the first match, so the body has to run before the
    // first FindNextFileA; a plain while loop would skip that file.
    do {
        const std::string file = found.cFileName;
        // Cuts the four characters of ".dll", so "Pan.dll" becomes "Pan", the form used in the
        // table.
        const std::string name = file.substr(0, file.size() - 4);
        // The comparison respects case although Windows file names do not, so a DLL built under
        // another spelling is reported as unlisted.
        const bool listed = std::any_of(std::begin(kEveryPlugin), std::end(kEveryPlugin),
                                        [&](const PluginEntry& e) { return name == e.name; });
        // A non-fatal check, so one run reports each unlisted DLL and still reaches FindClose.
        EXPECT_TRUE(listed) << file << " has no line in the every-plug-in list";
        ++built;
    } while (FindNextFileA(search, &found));
    FindClose(search);
    // Covers the other direction. The loop finds a DLL without a line; the totals find a line
    // without a DLL. With 27 lines and 26 DLLs, all of them listed, the loop is content and this
    // comparison fails. A duplicated line shows up the same way.
    EXPECT_EQ(static_cast<int>(kEveryPluginCount), built);
}
