// Each biquad filter in a real filter graph: what comes out of the file run equals its
// platform-free processing of the same input after the same preset.
#include <cmath>

#include "biquad_fixture.h"
#include "graph_run.h"

namespace {

// A slow sweep over the filters' bands plus a steady low tone, and a tone on the other channels.
double SweepAndTone(size_t i, uint16_t channel) {
    if (channel != 0) return 0.6 * std::sin(i * 0.21 + 1.0);
    return 0.5 * std::sin(i * (0.001 + i * 2e-7)) + 0.3 * std::sin(i * 0.009);
}

// The filter applies a preset before the graph connects and redesigns its targets when the
// connection sets the stream's rate; the stream then starts from a reset.
template <class Dsp, class Sample>
void ProcessNatively(std::vector<Sample>& samples, const BiquadBlock& block, uint16_t channels,
                     int rate) {
    Dsp dsp;
    dsp.controls().SetFrequency(block.frequency.value);
    dsp.controls().SetQFactor(block.qFactor.value);
    dsp.controls().SetSmoothing(block.smoothing.value);
    dsp.Prepare(rate);
    dsp.Reset();
    ProcessAtBlockLevels(dsp, samples, channels, block);
}

template <class Case>
using BiquadGraphTest = BiquadFilterTest<Case>;
TYPED_TEST_SUITE(BiquadGraphTest, BiquadCases);

template <class Sample, class Test>
void ExpectGraphRunMatchesNativeProcessing(Test& test, SampleKind kind, uint16_t channels,
                                           uint32_t rate) {
    using Dsp = typename Test::Traits::Dsp;
    const std::vector<Sample> input = MakeSignal<Sample>(channels, 30000, SweepAndTone);
    std::vector<Sample> output;
    ASSERT_NO_FATAL_FAILURE(ExpectRunAfterPresetMatches(
        test, L"1", MakeWavFormat(kind, channels, rate), input,
        [&](std::vector<Sample>& samples, const BiquadBlock& block) {
            ProcessNatively<Dsp>(samples, block, channels, static_cast<int>(rate));
        },
        &output));
    EXPECT_FALSE(input == output);
}

TYPED_TEST(BiquadGraphTest, GraphRunMatchesNativeProcessing16BitStereo) {
    ExpectGraphRunMatchesNativeProcessing<int16_t>(*this, SampleKind::kPcm, 2, 44100);
}

TYPED_TEST(BiquadGraphTest, GraphRunDesignsAtTheStreamsOwnRate) {
    ExpectGraphRunMatchesNativeProcessing<int16_t>(*this, SampleKind::kPcm, 2, 48000);
}

TYPED_TEST(BiquadGraphTest, GraphRunMatchesNativeProcessingFloatMono) {
    ExpectGraphRunMatchesNativeProcessing<float>(*this, SampleKind::kFloat, 1, 44100);
}

}  // namespace
