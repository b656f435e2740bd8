// Each stereo-field plug-in in a real filter graph gives exactly its platform-free processing.
#include "balancer_dsp.h"
#include "dsp/level_gain_table.h"
#include "effects/filters_stereo/Pan/pan_traits.h"
#include "effects/filters_stereo/balancer/balancer_traits.h"
#include "effects/filters_stereo/sumdiff/sumdiff_traits.h"
#include "effects/filters_stereo/widener/widener_traits.h"
#include "framework/ieffect_presets.h"
#include "pan_dsp.h"
#include "stereo_field_fixture.h"
#include "sumdiff_dsp.h"
#include "widener_dsp.h"

namespace {

using corvane::dsp::PcmLayout;

template <class Sample>
PcmLayout LayoutOf(int channels) {
    return {channels, static_cast<int>(sizeof(Sample))};
}

class StereoFieldGraphTest : public ComTest {};

template <class Sample>
void SumDiffCase(uint16_t channels, uint32_t rate) {
    ComPtr<IBaseFilter> filter = CreateFilter(SumDiffTraits::kFilterClsid);
    ComPtr<ISumDiffParams> params;
    ASSERT_EQ(S_OK, filter.As(&params));
    params->SetCenterPos(-30.0f);
    params->SetSideVolume(-4.0f);
    params->SetSmoothing(10.0f);
    params->SetInputSwap(1);
    params->SetOutputLevelR(-2.0f);
    ExpectGraphRunMatches<Sample>(
        filter.Get(), channels, rate, [](Sample* data, long bytes, int ch, int) {
            corvane::sumdiff::SumDiffDsp dsp;
            dsp.SetCenterPos(-30.0f);
            dsp.SetSideVolume(-4.0f);
            dsp.SetSmoothing(10.0f);
            dsp.SetInputSwap(1);
            dsp.ResetState();
            const corvane::dsp::LevelGainTable levels;
            dsp.Process(data, bytes, LayoutOf<Sample>(ch), levels.Gain(0.0f), levels.Gain(-2.0f));
        });
}

template <class Sample>
void WidenerCase(uint16_t channels, uint32_t rate) {
    ComPtr<IBaseFilter> filter = CreateFilter(WidenerTraits::kFilterClsid);
    ComPtr<IEffectPresets> presets;
    ASSERT_EQ(S_OK, filter.As(&presets));
    ASSERT_EQ(S_OK, presets->ApplyPreset(3));  // "[FP] Subtle Stereo"
    ExpectGraphRunMatches<Sample>(filter.Get(), channels, rate,
                                  [](Sample* data, long bytes, int ch, int fs) {
                                      corvane::widener::WidenerDsp dsp;
                                      dsp.controls().SetDepth(50.0f);
                                      dsp.controls().SetDelay(20.0f);
                                      dsp.controls().SetLowCut(2000.0f);
                                      dsp.ResetState(fs);
                                      dsp.UpdateCoefficients(fs);
                                      dsp.Process(data, bytes, LayoutOf<Sample>(ch), 1.0, 1.0);
                                  });
}

template <class Sample>
void PanCase(uint16_t channels, uint32_t rate) {
    ComPtr<IBaseFilter> filter = CreateFilter(PanTraits::kFilterClsid);
    ComPtr<IPanParams> params;
    ASSERT_EQ(S_OK, filter.As(&params));
    params->SetPan(-50.0f);
    params->SetVolume(-6.0f);
    params->SetOutputLevelL(1.4f);
    ExpectGraphRunMatches<Sample>(
        filter.Get(), channels, rate, [](Sample* data, long bytes, int ch, int) {
            corvane::pan::PanDsp dsp;
            dsp.SetPan(-50.0f);
            dsp.SetVolume(-6.0f);
            dsp.ResetState();
            const corvane::dsp::FineLevelGainTable levels;
            dsp.Process(data, bytes, LayoutOf<Sample>(ch), levels.Gain(1.4f), levels.Gain(0.0f));
        });
}

template <class Sample>
void BalancerCase(uint16_t channels, uint32_t rate) {
    ComPtr<IBaseFilter> filter = CreateFilter(BalancerTraits::kFilterClsid);
    ComPtr<IBalancerParams> params;
    ASSERT_EQ(S_OK, filter.As(&params));
    params->SetRMinusLGain(100.0f);
    params->SetRPlusLGain(20.0f);
    ExpectGraphRunMatches<Sample>(filter.Get(), channels, rate,
                                  [](Sample* data, long bytes, int ch, int) {
                                      corvane::balancer::BalancerDsp dsp;
                                      dsp.SetRMinusLGain(100.0f);
                                      dsp.SetRPlusLGain(20.0f);
                                      dsp.Process(data, bytes, LayoutOf<Sample>(ch), 1.0, 1.0);
                                  });
}

TEST_F(StereoFieldGraphTest, SumDiffMatchesNativeProcessing) {
    SumDiffCase<int16_t>(2, 44100);
    SumDiffCase<float>(1, 22050);
}

TEST_F(StereoFieldGraphTest, WidenerMatchesNativeProcessing) {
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
