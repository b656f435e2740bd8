// The large reverb's biggest room through a real graph at 48 kHz, where the room no longer fits
// the memory's 44.1 kHz size: the output equals its platform-free processing after the same
// preset.
#include <cmath>

#include "effect_fixture.h"
#include "effects/delay_reverb/ambiora/ambiora_traits.h"
#include "framework/native_effect.h"
#include "graph_run.h"

namespace {

class AmbioraGraphTest : public ComTest {};

double Tones(size_t i, uint16_t channel) {
    return channel == 0 ? 0.5 * std::sin(i * 0.013) : 0.4 * std::sin(i * 0.031 + 1.0);
}

TEST_F(AmbioraGraphTest, AmbioraStateCapitolAt48KilohertzGivesTheNativeProcessing) {
    ComPtr<IBaseFilter> filter = CreateFilter(AmbioraTraits::kFilterClsid);
    ComPtr<IEffectPresets> presets;
    ASSERT_EQ(S_OK, filter.As(&presets));
    ASSERT_EQ(S_OK, presets->ApplyPreset(11));  // "[FP] State Capitol": room 10, spread 10
    AmbioraBlock block = kAmbioraPresets[11].block;
    ExpectGraphOutputMatches(filter.Get(), MakeWavFormat(SampleKind::kFloat, 2, 48000),
                             MakeSignal<float>(2, 200000, Tones), [&](std::vector<float>& samples) {
                                 const auto native = MakeNativeEffect<AmbioraTraits>(&block, 48000);
                                 native->Process(samples.data(),
                                                 static_cast<long>(samples.size() * sizeof(float)),
                                                 {2, 4});
                             });
}

}  // namespace
