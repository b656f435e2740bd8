// Each stereo-field plug-in in a real filter graph gives exactly its platform-free processing.
#include "balancer_dsp.h"
#include "dsp/level_gain_table.h"
#include "effects/stereo_field/pan/pan_traits.h"
#include "effects/stereo_field/balancer/balancer_traits.h"
#include "effects/stereo_field/sumdiff/sumdiff_traits.h"
#include "effects/stereo_field/widener/widener_traits.h"
#include "corvane/ieffect_presets.h"
#include "pan_dsp.h"
#include "stereo_field_fixture.h"
#include "sumdiff_dsp.h"
#include "widener_dsp.h"

namespace {

using corvane::dsp::PcmLayout;

template <class Sample>
PcmLayout LayoutOf(int channels) {
    // The second member is the sample size in bytes, so stereo int16_t gives {2, 2} and stereo
    // float gives {2, 4}.
    return {channels, static_cast<int>(sizeof(Sample))};
}

// Adds nothing to ComTest but a suite name of its own.
class StereoFieldGraphTest : public ComTest {};

// Creates the effect, lets `configure` set it through its interface, and expects the graph run to
// give what `processNatively` makes of the signal.
template <class Traits, class Sample, class Configure, class ProcessNatively>
void ExpectConfiguredRunMatches(uint16_t channels, uint32_t rate, Configure configure,
                                ProcessNatively processNatively) {
    // Settings go in through Traits::Params before the graph starts, so the whole run uses them. A
    // failed ASSERT here returns from this helper only, not from the test that called it.
    ComPtr<IBaseFilter> filter = CreateFilter(Traits::kFilterClsid);
    ComPtr<typename Traits::Params> params;
    ASSERT_EQ(S_OK, filter.As(&params));
    configure(*params.Get());
    ExpectGraphRunMatches<Sample>(filter.Get(), channels, rate, processNatively);
}

// Each case sets its controls with one generic lambda, on the filter's interface and on the
// platform-free processing alike, which share the setter names.
template <class Sample>
void SumDiffCase(uint16_t channels, uint32_t rate) {
    const auto controls = [](auto& target) {
        target.SetCenterPos(-30.0f);
        target.SetSideVolume(-4.0f);
        target.SetSmoothing(10.0f);
        target.SetInputSwap(1);
    };
    ExpectConfiguredRunMatches<SumDiffTraits, Sample>(
        channels, rate,
        [&](ISumDiffParams& params) {
            controls(params);
            // The output level is set on the filter alone. The native side has no such setter in
            // use and gets it as the right gain argument of Process, so this -2.0f and the one
            // below must change together.
            params.SetOutputLevelR(-2.0f);
        },
        [&](Sample* data, long bytes, int ch, int) {
            corvane::sumdiff::SumDiffDsp dsp;
            controls(dsp.controls());
            dsp.Reset();
            // The comparison is exact, so the gains come from the level table and not from a
            // formula that might round differently. The left level is not set on the filter and is
            // taken as 0.0f.
            const corvane::dsp::LevelGainTable levels;
            dsp.Process(data, bytes, LayoutOf<Sample>(ch), levels.Gain(0.0f), levels.Gain(-2.0f));
        });
}

template <class Sample>
void WidenerCase(uint16_t channels, uint32_t rate) {
    // Creates the filter itself instead of using ExpectConfiguredRunMatches, because the settings
    // come from a preset through IEffectPresets and not from the effect's own setters.
    ComPtr<IBaseFilter> filter = CreateFilter(WidenerTraits::kFilterClsid);
    ComPtr<IEffectPresets> presets;
    ASSERT_EQ(S_OK, filter.As(&presets));
    ASSERT_EQ(S_OK, presets->ApplyPreset(3));  // "[FP] Subtle Stereo"
    ExpectGraphRunMatches<Sample>(filter.Get(), channels, rate,
                                  [](Sample* data, long bytes, int ch, int fs) {
                                      corvane::widener::WidenerDsp dsp;
                                      // These three values have to equal what preset 3 holds. A
                                      // change to the preset must be repeated here.
                                      dsp.controls().SetDepth(50.0f);
                                      dsp.controls().SetDelay(20.0f);
                                      dsp.controls().SetLowCut(2000.0f);
                                      // The only native run here that uses the sample rate, which
                                      // Prepare takes before any processing. BeginBuffer is called
                                      // once for the whole signal, so if the graph splits it into
                                      // several buffers, the output must not depend on where the
                                      // splits fall.
                                      dsp.Prepare(fs);
                                      dsp.Reset();
                                      dsp.BeginBuffer();
                                      dsp.Process(data, bytes, LayoutOf<Sample>(ch), 1.0, 1.0);
                                  });
}

template <class Sample>
void PanCase(uint16_t channels, uint32_t rate) {
    const auto controls = [](auto& target) {
        target.SetPan(-50.0f);
        target.SetVolume(-6.0f);
    };
    ExpectConfiguredRunMatches<PanTraits, Sample>(
        channels, rate,
        [&](IPanParams& params) {
            controls(params);
            // Only the left level is set, so the native call pairs Gain(1.4f) on the left with
            // Gain(0.0f) on the right.
            params.SetOutputLevelL(1.4f);
        },
        [&](Sample* data, long bytes, int ch, int) {
            corvane::pan::PanDsp dsp;
            controls(dsp.controls());
            dsp.Reset();
            // Pan takes its gains from the fine table, unlike the SumDiff case, and the exact
            // comparison depends on using the matching one.
            const corvane::dsp::FineLevelGainTable levels;
            dsp.Process(data, bytes, LayoutOf<Sample>(ch), levels.Gain(1.4f), levels.Gain(0.0f));
        });
}

template <class Sample>
void BalancerCase(uint16_t channels, uint32_t rate) {
    const auto controls = [](auto& target) {
        target.SetRMinusLGain(100.0f);
        target.SetRPlusLGain(20.0f);
    };
    // The lambda serves directly as the configure step, since no output level is set. Both native
    // gains are therefore 1.0.
    ExpectConfiguredRunMatches<BalancerTraits, Sample>(
        channels, rate, controls, [&](Sample* data, long bytes, int ch, int) {
            corvane::balancer::BalancerDsp dsp;
            controls(dsp.controls());
            dsp.Process(data, bytes, LayoutOf<Sample>(ch), 1.0, 1.0);
        });
}

TEST_F(StereoFieldGraphTest, SumDiffMatchesNativeProcessing) {
    // The two calls cover both sample formats and both channel counts, as the Balancer test does
    // too.
    SumDiffCase<int16_t>(2, 44100);
    SumDiffCase<float>(1, 22050);
}

TEST_F(StereoFieldGraphTest, WidenerMatchesNativeProcessing) {
    // The rates lie a factor of four apart, so Prepare is run with clearly different values.
    WidenerCase<float>(2, 48000);
    WidenerCase<int16_t>(2, 192000);
}

TEST_F(StereoFieldGraphTest, PanMatchesNativeProcessing) {
    PanCase<int16_t>(2, 44100);
    PanCase<float>(2, 96000);
}

TEST_F(StereoFieldGraphTest, BalancerMatchesNativeProcessing) {
    BalancerCase<float>(2, 44100);
    BalancerCase<int16_t>(1, 8000);
}

}  // namespace
