// The filter in a real graph, as the host runs a file through it: what comes out equals its
// platform-free processing of the same input after the same preset, in every stream shape, at
// 8, 44.1, 96 and 192 kHz. The presets take turns over the shapes. Each run is one buffer of the
// host's source; the hand-pushed streams (streaming_test.cpp) cross buffer boundaries.
#include <cmath>

#include "every_plugin_fixture.h"
#include "graph_run.h"

namespace {

class GraphRunTest : public EveryPluginTest {
  public:
    // On a new filter, applies preset `preset` and moves both levels off 0 dB, then runs
    // `channels` x `rate`.
    template <class Sample>
    void ExpectRunMatchesNative(int preset, uint16_t channels, uint32_t rate) {
        const SampleKind kind = sizeof(Sample) == 2 ? SampleKind::kPcm : SampleKind::kFloat;
        const ComPtr<IBaseFilter> fresh = NewFilter();
        ComPtr<IEffectPresets> itsPresets;
        ASSERT_EQ(S_OK, fresh.As(&itsPresets));
        ASSERT_EQ(S_OK, itsPresets->ApplyPreset(preset));
        const std::unique_ptr<corvane::ParamsPort> itsPort = PortOn(fresh.Get());
        itsPort->SetOutputLevelL(-3.0f);
        itsPort->SetOutputLevelR(1.5f);
        const Bytes block = SavedBlock(fresh.Get());
        ExpectGraphOutputMatches(
            fresh.Get(), MakeWavFormat(kind, channels, rate),
            MakeSignal<Sample>(channels, 20000, SweepAndTone), [&](std::vector<Sample>& samples) {
                const auto native = entry().native(block.data(), rate);
                native->Process(samples.data(), static_cast<long>(samples.size() * sizeof(Sample)),
                                {channels, static_cast<int>(sizeof(Sample))});
            });
    }

    // A slow sweep over the filters' bands plus a steady low tone, another tone on channel 2.
    static double SweepAndTone(size_t i, uint16_t channel) {
        if (channel != 0) return 0.6 * std::sin(i * 0.21 + 1.0);
        return 0.5 * std::sin(i * (0.001 + i * 2e-7)) + 0.3 * std::sin(i * 0.009);
    }
};
CORVANE_FOR_EVERY_PLUGIN(GraphRunTest);

TEST_P(GraphRunTest, EveryStreamShapeAtEveryRateGivesTheNativeProcessing) {
    int run = 0;
    for (const uint32_t rate : {8000u, 44100u, 96000u, 192000u}) {
        for (const uint16_t channels : {uint16_t{1}, uint16_t{2}}) {
            const int preset = run++ % entry().presetCount;
            SCOPED_TRACE(testing::Message()
                         << rate << " Hz, " << channels << " channel(s), preset " << preset);
            ExpectRunMatchesNative<int16_t>(preset, channels, rate);
            ExpectRunMatchesNative<float>(preset, channels, rate);
        }
    }
}

}  // namespace
