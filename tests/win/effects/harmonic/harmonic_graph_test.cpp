// Each harmonic processor in a real filter graph at 48 kHz gives exactly its platform-free
// processing, for 16-bit and float, mono and stereo, with a preset and the oversampling at
// "Better" where the effect has it.
#include <vector>

#include "harmonic_fixture.h"
#include "graph_run.h"

namespace {

// Runs a test signal through `filter` in a graph and expects exactly what `processNatively`
// (samples, bytes, channels, rate) makes of it.
template <class Sample, class ProcessNatively>
void ExpectGraphRunMatches(IBaseFilter* filter, uint16_t channels, uint32_t rate,
                           ProcessNatively processNatively) {
    const SampleKind kind = sizeof(Sample) == 2 ? SampleKind::kPcm : SampleKind::kFloat;
    ExpectGraphOutputMatches(
        filter, MakeWavFormat(kind, channels, rate), MakeSignal<Sample>(channels, 30000, TwoTones),
        [&](std::vector<Sample>& samples) {
            processNatively(samples.data(), static_cast<long>(samples.size() * sizeof(Sample)),
                            static_cast<int>(channels), static_cast<int>(rate));
        });
}

template <class Traits>
class HarmonicGraphTest : public ComTest {};

TYPED_TEST_SUITE(HarmonicGraphTest, HarmonicTraits);

template <class Traits, class Sample>
void ExpectRunMatches(uint16_t channels) {
    using Block = typename Traits::Block;
    ComPtr<IBaseFilter> filter = CreateFilter(Traits::kFilterClsid);
    ComPtr<IEffectPresets> presets;
    ASSERT_EQ(S_OK, filter.As(&presets));
    const int preset = HarmonicPlugin<Traits>::kRunPreset;
    ASSERT_EQ(S_OK, presets->ApplyPreset(preset));
    Block block = Traits::kPresets[preset].block;
    block.outputLevelL = -1.5f;
    ComPtr<typename Traits::Params> params;
    ASSERT_EQ(S_OK, filter.As(&params));
    params->SetOutputLevelL(block.outputLevelL);
    if constexpr (sizeof(block.choices) == 8) {
        block.choices[1] = 2;
        params->SetQualityLevel(2);
    }
    ExpectGraphRunMatches<Sample>(
        filter.Get(), channels, 48000, [&](Sample* data, long bytes, int ch, int rate) {
            const auto dsp = PreparedDsp<Traits>(block, rate);
            double gains[2];
            LevelGains(block, gains);
            dsp->Process(data, bytes, {ch, static_cast<int>(sizeof(Sample))}, gains[0], gains[1]);
        });
}

TYPED_TEST(HarmonicGraphTest, RunAt48kHzEqualsTheNativeProcessing) {
    for (const uint16_t channels : {1, 2}) {
        SCOPED_TRACE(channels);
        ExpectRunMatches<TypeParam, std::int16_t>(channels);
        ExpectRunMatches<TypeParam, float>(channels);
    }
}

}  // namespace
