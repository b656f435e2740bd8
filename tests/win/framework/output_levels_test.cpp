// Output levels that no page sends, given through the interface as a stream or another caller can
// give them: the filter stores them as given, and its output follows one rule in every plug-in,
// NaN as 0 dB and every level beyond the ends of the plug-in's levels (infinities included) as the
// nearest end.
#include <cmath>
#include <cstring>
#include <limits>

#include "every_plugin_fixture.h"
#include "graph_run.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class OutputLevelsTest : public EveryPluginTest {
  public:
    // The 16-bit stereo output of a new filter, after its second preset (where it has one), with
    // the levels left and right.
    std::vector<int16_t> OutputAt(float left, float right) {
        const ComPtr<IBaseFilter> fresh = NewFilter();
        ComPtr<IEffectPresets> itsPresets;
        EXPECT_EQ(S_OK, fresh.As(&itsPresets));
        int count = 0;
        itsPresets->GetPresetCount(&count);
        EXPECT_EQ(S_OK, itsPresets->ApplyPreset(count > 1 ? 1 : 0));
        const std::unique_ptr<corvane::ParamsPort> itsPort = PortOn(fresh.Get());
        EXPECT_EQ(S_OK, itsPort->SetOutputLevelL(left));
        EXPECT_EQ(S_OK, itsPort->SetOutputLevelR(right));
        float storedL = 0, storedR = 0;
        itsPort->GetOutputLevelL(&storedL);
        itsPort->GetOutputLevelR(&storedR);
        EXPECT_EQ(0, std::memcmp(&storedL, &left, sizeof left)) << "stored as given";
        EXPECT_EQ(0, std::memcmp(&storedR, &right, sizeof right)) << "stored as given";
        WavFormat written;
        return RunThroughGraph(fresh.Get(), MakeWavFormat(SampleKind::kPcm, 2, 44100),
                               MakeSignal<int16_t>(2, 6000, TwoTones), &written);
    }
};
CORVANE_FOR_EVERY_PLUGIN(OutputLevelsTest);

TEST_P(OutputLevelsTest, NaNActsAsZeroAndLevelsBeyondTheEndsAsTheNearestEnd) {
    struct Case {
        float left, right;
        float sameAsLeft, sameAsRight;
    };
    const Case cases[] = {{-kInf, kInf, -1000.0f, 1e30f},
                          {kInf, -kInf, 1e30f, -1e30f},
                          {kNaN, kNaN, 0.0f, 0.0f},
                          {-1000.0f, kNaN, -kInf, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "levels " << c.left << " / " << c.right << " dB");
        const std::vector<int16_t> given = OutputAt(c.left, c.right);
        ASSERT_FALSE(given.empty());
        EXPECT_TRUE(given == OutputAt(c.sameAsLeft, c.sameAsRight));
    }
    // The quietest end is not full level.
    EXPECT_FALSE(OutputAt(-kInf, -kInf) == OutputAt(0.0f, 0.0f));
}

}  // namespace
