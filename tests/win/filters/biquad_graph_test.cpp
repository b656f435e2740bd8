// Each biquad filter in a real filter graph: what comes out of the file run equals its
// platform-free processing of the same input after the same preset.
#include <cmath>

#include "biquad_fixture.h"
#include "dsp/level_gain_table.h"
#include "wav_fixture.h"
#include "graph_runner.h"
#include "plugin_state.h"

namespace {

template <class Sample>
std::vector<Sample> MakeSignal(uint16_t channels, size_t frames) {
    std::vector<Sample> samples(frames * channels);
    for (size_t i = 0; i < frames; ++i) {
        // A slow sweep over the filters' bands plus a steady low tone.
        const double sweep = 0.5 * std::sin(i * (0.001 + i * 2e-7));
        const double left = sweep + 0.3 * std::sin(i * 0.009);
        const double right = 0.6 * std::sin(i * 0.21 + 1.0);
        for (uint16_t c = 0; c < channels; ++c) {
            const double x = c == 0 ? left : right;
            if constexpr (sizeof(Sample) == 2) {
                samples[i * channels + c] = static_cast<Sample>(std::lround(x * 32000));
            } else {
                samples[i * channels + c] = static_cast<Sample>(x);
            }
        }
    }
    return samples;
}

// The filter applies a preset before the graph connects and redesigns its targets when the
// connection sets the stream's rate; the stream then starts from a reset.
template <class Dsp, class Sample>
std::vector<Sample> ProcessNatively(std::vector<Sample> samples, const BiquadBlock& block,
                                    uint16_t channels, int rate) {
    Dsp dsp;
    dsp.SetFrequency(block.frequency.value, rate);
    dsp.SetQFactor(block.qFactor.value, rate);
    dsp.SetSmoothing(block.smoothing.value, rate);
    dsp.ResetState();
    corvane::dsp::LevelGainTable levels;
    dsp.Process(samples.data(), static_cast<long>(samples.size() * sizeof(Sample)),
                {channels, static_cast<int>(sizeof(Sample))}, levels.Gain(block.outputLevelL),
                levels.Gain(block.outputLevelR));
    return samples;
}

template <class Case>
using BiquadGraphTest = BiquadFilterTest<Case>;
TYPED_TEST_SUITE(BiquadGraphTest, BiquadCases);

template <class Sample, class Test>
void ExpectGraphRunMatchesNativeProcessing(Test& test, SampleKind kind, uint16_t channels,
                                           uint32_t rate) {
    const WavFormat format = MakeWavFormat(kind, channels, rate);
    const std::vector<Sample> input = MakeSignal<Sample>(channels, 30000);
    const std::wstring in = TempWavPath(L"biquad-in.wav"), out = TempWavPath(L"biquad-out.wav");
    ASSERT_TRUE(WriteWav(in, format, input));

    std::string error;
    ASSERT_EQ(S_OK, ApplyPreset(test.filter.Get(), L"1", &error)) << error;
    test.params->SetOutputLevelL(-3.0f);
    ASSERT_EQ(S_OK, ProcessThroughGraph(test.filter.Get(), in, out, &error)) << error;

    WavFormat written;
    std::vector<Sample> output;
    ASSERT_TRUE(ReadWav(out, &written, &output));
    EXPECT_EQ(channels, written.channels);
    using Dsp = typename Test::Traits::Dsp;
    const std::vector<Sample> expected = ProcessNatively<Dsp>(input, test.ReadBlock(), channels,
                                                               static_cast<int>(rate));
    ASSERT_EQ(expected.size(), output.size());
    EXPECT_TRUE(expected == output);
    EXPECT_FALSE(input == output);
    DeleteFileW(in.c_str());
    DeleteFileW(out.c_str());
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
