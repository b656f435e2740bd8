// Each dynamics plug-in with a preset in a real filter graph gives exactly its platform-free
// processing, at the stream's own rate: the preset is applied before the connection, so the
// times it sets are derived again at the connected rate.
#include "compressor_dsp.h"
#include "dynamics_fixture.h"
#include "effect_fixture.h"
#include "effects/dynamics/compressor/compressor_traits.h"
#include "effects/dynamics/limiter/limiter_traits.h"
#include "effects/dynamics/squelch/squelch_traits.h"
#include "limiter_dsp.h"
#include "squelch_dsp.h"

namespace {

class DynamicsGraphTest : public ComTest {};

// Loud tones, a quiet stretch and silence, so that every law acts, holds and releases.
double Bursts(size_t i, uint16_t channel) {
    const double level = (i / 6000) % 3 == 0 ? 0.9 : (i / 6000) % 3 == 1 ? 0.05 : 0.0;
    return level * std::sin(i * (channel == 0 ? 0.031 : 0.047));
}

template <class Traits, class Sample>
void ExpectPresetRunMatches(int preset, uint16_t channels, uint32_t rate) {
    ComPtr<IBaseFilter> filter = CreateFilter(Traits::kFilterClsid);
    ComPtr<IEffectPresets> presets;
    ASSERT_EQ(S_OK, filter.As(&presets));
    ASSERT_EQ(S_OK, presets->ApplyPreset(preset));
    const SampleKind kind = sizeof(Sample) == 2 ? SampleKind::kPcm : SampleKind::kFloat;
    ExpectGraphOutputMatches(filter.Get(), MakeWavFormat(kind, channels, rate),
                             MakeSignal<Sample>(channels, 40000, Bursts),
                             [&](std::vector<Sample>& samples) {
                                 ProcessLikeTheFilter<typename Traits::Dsp>(
                                     samples, channels, static_cast<int>(rate), Traits::kLayout,
                                     Traits::kPresets[preset].block);
                             });
}

TEST_F(DynamicsGraphTest, CompressorMatchesNativeProcessing) {
    ExpectPresetRunMatches<CompressorTraits, int16_t>(2, 2, 44100);
    ExpectPresetRunMatches<CompressorTraits, float>(3, 1, 96000);
}

TEST_F(DynamicsGraphTest, LimiterMatchesNativeProcessing) {
    ExpectPresetRunMatches<LimiterTraits, float>(0, 2, 48000);
    ExpectPresetRunMatches<LimiterTraits, int16_t>(4, 2, 96000);
}

TEST_F(DynamicsGraphTest, SquelchMatchesNativeProcessing) {
    ExpectPresetRunMatches<SquelchTraits, int16_t>(2, 2, 48000);
    ExpectPresetRunMatches<SquelchTraits, float>(3, 1, 96000);
}

}  // namespace
