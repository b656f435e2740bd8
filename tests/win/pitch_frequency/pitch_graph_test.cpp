// Each pitch and frequency plug-in in a real filter graph, with a factory preset applied by the
// host, gives exactly its platform-free processing of the preset (16-bit stereo, float mono,
// 48 kHz).
#include <memory>

#include "effect_fixture.h"
#include "effects/pitch_frequency/crusher/crusher_traits.h"
#include "effects/pitch_frequency/freqslide/freqslide_traits.h"
#include "effects/pitch_frequency/sidebands/sidebands_traits.h"
#include "effects/pitch_frequency/transposer/transposer_traits.h"
#include "effects/pitch_frequency/vocoder/vocoder_traits.h"
#include "graph_run.h"

namespace {

// Adds nothing to ComTest; it only gives these tests their own suite name.
class PitchGraphTest : public ComTest {};

// Runs one preset two ways: the filter gets it by index through IEffectPresets, while the callback
// loads the same preset's values into a bare Dsp. Both objects are new for each run, so no state
// carries over from one format to the next.
template <class Traits, class Sample>
void ExpectPresetRunMatches(int preset, uint16_t channels, uint32_t rate) {
    SCOPED_TRACE(preset);
    ComPtr<IBaseFilter> filter = CreateFilter(Traits::kFilterClsid);
    ComPtr<IEffectPresets> presets;
    ASSERT_EQ(S_OK, filter.As(&presets));
    ASSERT_EQ(S_OK, presets->ApplyPreset(preset));
    // The sample type alone picks the format: two bytes mean 16-bit PCM, and otherwise the samples
    // are float.
    const SampleKind kind = sizeof(Sample) == 2 ? SampleKind::kPcm : SampleKind::kFloat;
    ExpectGraphOutputMatches(
        filter.Get(), MakeWavFormat(kind, channels, rate),
        MakeSignal<Sample>(channels, 12000, TwoTones), [&](std::vector<Sample>& samples) {
            auto dsp = std::make_unique<typename Traits::Dsp>();
            const auto& block = Traits::kPresets[preset].block;
            // Each row's value is read from the preset block at the offset the layout gives, then
            // passed to the setter with the same row index, so kRowSetters and kLayout.value must
            // list the rows in the same order.
            for (int row = 0; row < Traits::kLayout.rows; ++row) {
                (dsp->controls().*Traits::Dsp::kRowSetters[row])(
                    corvane::FieldAt<float>(&block, Traits::kLayout.value[row]));
            }
            dsp->Prepare(static_cast<int>(rate));
            dsp->Reset();
            // Process takes a length in bytes, not samples: 1000 16-bit samples are passed as
            // 2000. It works in place on the callback's vector.
            dsp->Process(samples.data(), static_cast<long>(samples.size() * sizeof(Sample)),
                         {channels, static_cast<int>(sizeof(Sample))}, 1.0, 1.0);
        });
}

template <class Traits>
void ExpectEveryShapeMatches(int preset) {
    ExpectPresetRunMatches<Traits, std::int16_t>(preset, 2, 44100);
    ExpectPresetRunMatches<Traits, float>(preset, 1, 44100);
    ExpectPresetRunMatches<Traits, std::int16_t>(preset, 2, 48000);
}

TEST_F(PitchGraphTest, Crusher) { ExpectEveryShapeMatches<CrusherTraits>(2); }
TEST_F(PitchGraphTest, Sidebands) { ExpectEveryShapeMatches<SidebandsTraits>(4); }
TEST_F(PitchGraphTest, Vocoder) { ExpectEveryShapeMatches<VocoderTraits>(1); }
TEST_F(PitchGraphTest, Freqslide) { ExpectEveryShapeMatches<FreqslideTraits>(3); }
TEST_F(PitchGraphTest, Transposer) { ExpectEveryShapeMatches<TransposerTraits>(2); }

}  // namespace
