// Each modulation plug-in in a real filter graph gives exactly its platform-free processing,
// with a preset applied before the pins connect: the targets the setters designed at 44.1 kHz
// follow the stream's own rate.
#include <memory>

#include "corvane/ieffect_presets.h"
#include "dsp/level_gain_table.h"
#include "effect_fixture.h"
#include "graph_run.h"
#include "modulation_fixture.h"

namespace {

class ModulationGraphTest : public ComTest {};

template <class Traits, class Sample>
void ExpectPresetRunMatches(int preset, uint16_t channels, uint32_t rate) {
    SCOPED_TRACE(Traits::kPresets[preset].name);
    ComPtr<IBaseFilter> filter = CreateFilter(Traits::kFilterClsid);
    ComPtr<IEffectPresets> presets;
    ASSERT_EQ(S_OK, filter.As(&presets));
    ASSERT_EQ(S_OK, presets->ApplyPreset(preset));
    const SampleKind kind = sizeof(Sample) == 2 ? SampleKind::kPcm : SampleKind::kFloat;
    ExpectGraphOutputMatches(
        filter.Get(), MakeWavFormat(kind, channels, rate),
        MakeSignal<Sample>(channels, 30000, TwoTones), [&](std::vector<Sample>& samples) {
            // As the filter meets them: setters at the constructor's rate, then the stream's
            // rate, then the start of streaming.
            auto dsp = std::make_unique<typename Traits::Dsp>();
            ApplyNatively<Traits>(*dsp, Traits::kPresets[preset].block);
            dsp->Prepare(static_cast<int>(rate));
            if constexpr (requires { dsp->Reset(); }) dsp->Reset();
            dsp->Process(samples.data(), static_cast<long>(samples.size() * sizeof(Sample)),
                         corvane::dsp::PcmLayout{channels, static_cast<int>(sizeof(Sample))}, 1.0,
                         1.0);
        });
}

template <class Traits>
void ExpectPresetRunsMatch(int preset) {
    ExpectPresetRunMatches<Traits, int16_t>(preset, 2, 48000);
    ExpectPresetRunMatches<Traits, float>(preset, 1, 96000);
}

TEST_F(ModulationGraphTest, ChorusMatchesNativeProcessing) {
    ExpectPresetRunsMatch<ChorusTraits>(2);
}
TEST_F(ModulationGraphTest, FlangerMatchesNativeProcessing) {
    ExpectPresetRunsMatch<FlangerTraits>(1);
}
TEST_F(ModulationGraphTest, VibratoMatchesNativeProcessing) {
    ExpectPresetRunsMatch<VibratoTraits>(4);
}
TEST_F(ModulationGraphTest, PhaserMatchesNativeProcessing) {
    ExpectPresetRunsMatch<PhaserTraits>(4);
}
TEST_F(ModulationGraphTest, TremoloMatchesNativeProcessing) {
    ExpectPresetRunsMatch<TremoloTraits>(3);
}
TEST_F(ModulationGraphTest, RotatorMatchesNativeProcessing) {
    ExpectPresetRunsMatch<RotatorTraits>(1);
}

}  // namespace
