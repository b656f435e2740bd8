// The broadener in a real filter graph: what comes out of the file run equals the platform-free
// processing of the same input, in every sample format, and its saved state round-trips.
#include <cmath>

#include "broadener_dsp.h"
#include "broadener_fixture.h"
#include "dsp/level_gain_table.h"
#include "graph_runner.h"
#include "plugin_state.h"
#include "wav_fixture.h"

namespace {

template <class Sample>
std::vector<Sample> MakeSignal(uint16_t channels, size_t frames) {
    std::vector<Sample> samples(frames * channels);
    for (size_t i = 0; i < frames; ++i) {
        const double left = 0.6 * std::sin(i * 0.031) + 0.3 * std::sin(i * 0.47);
        const double right = 0.5 * std::sin(i * 0.0173 + 1.0);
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

// What the filter does to a stream that starts after the given block was applied.
template <class Sample>
std::vector<Sample> ProcessNatively(std::vector<Sample> samples, const BroadenerBlock& block,
                                    uint16_t channels, uint32_t rate) {
    corvane::broadener::BroadenerDsp dsp;
    dsp.controls().SetSLevel(block.sLevel.value);
    dsp.controls().SetLowCut(block.lowCut.value);
    dsp.ResetState();
    dsp.UpdateCoefficients(static_cast<int>(rate));
    corvane::dsp::LevelGainTable levels;
    dsp.Process(samples.data(), static_cast<long>(samples.size() * sizeof(Sample)),
                {channels, static_cast<int>(sizeof(Sample))}, levels.Gain(block.outputLevelL),
                levels.Gain(block.outputLevelR));
    return samples;
}

template <class Sample>
void ExpectGraphRunMatchesNativeProcessing(BroadenerTest& test, SampleKind kind, uint16_t channels,
                                           uint32_t rate) {
    const WavFormat format = MakeWavFormat(kind, channels, rate);
    const std::vector<Sample> input = MakeSignal<Sample>(channels, 30000);
    const std::wstring in = TempWavPath(L"broadener-in.wav"), out = TempWavPath(L"broadener-out.wav");
    ASSERT_TRUE(WriteWav(in, format, input));

    std::string error;
    ASSERT_EQ(S_OK, ApplyPreset(test.filter.Get(), L"[FP] High End Spread", &error)) << error;
    test.params->SetOutputLevelL(-3.0f);
    ASSERT_EQ(S_OK, ProcessThroughGraph(test.filter.Get(), in, out, &error)) << error;

    WavFormat written;
    std::vector<Sample> output;
    ASSERT_TRUE(ReadWav(out, &written, &output));
    EXPECT_EQ(channels, written.channels);
    EXPECT_EQ(rate, written.sample_rate);
    EXPECT_EQ(format.kind, written.kind);
    const std::vector<Sample> expected = ProcessNatively(input, test.ReadBlock(), channels, rate);
    ASSERT_EQ(expected.size(), output.size());
    EXPECT_TRUE(expected == output);
    DeleteFileW(in.c_str());
    DeleteFileW(out.c_str());
}

TEST_F(BroadenerTest, GraphRunMatchesNativeProcessing16BitStereo) {
    ExpectGraphRunMatchesNativeProcessing<int16_t>(*this, SampleKind::kPcm, 2, 44100);
}
TEST_F(BroadenerTest, GraphRunMatchesNativeProcessingFloatStereo) {
    ExpectGraphRunMatchesNativeProcessing<float>(*this, SampleKind::kFloat, 2, 48000);
}
TEST_F(BroadenerTest, GraphRunMatchesNativeProcessing16BitMono) {
    ExpectGraphRunMatchesNativeProcessing<int16_t>(*this, SampleKind::kPcm, 1, 22050);
}
TEST_F(BroadenerTest, GraphRunMatchesNativeProcessingFloatMono) {
    ExpectGraphRunMatchesNativeProcessing<float>(*this, SampleKind::kFloat, 1, 8000);
}

TEST_F(BroadenerTest, SavedStateFileRestoresTheParameters) {
    std::string error;
    ASSERT_EQ(S_OK, ApplyPreset(filter.Get(), L"2", &error)) << error;
    params->SetPadPosition(77, 88);
    const std::wstring state = TempWavPath(L"broadener-state.bin");
    ASSERT_EQ(S_OK, SaveStateFile(filter.Get(), state, &error)) << error;

    ComPtr<IBaseFilter> fresh;
    ASSERT_EQ(S_OK, CoCreateInstance(BroadenerTraits::kFilterClsid, nullptr, CLSCTX_INPROC_SERVER,
                                     IID_IBaseFilter, &fresh));
    ASSERT_EQ(S_OK, LoadStateFile(fresh.Get(), state, &error)) << error;
    const BroadenerBlock saved = ReadBlock();
    ASSERT_EQ(S_OK, fresh.As(&params));
    EXPECT_TRUE(SameBytes(saved, ReadBlock()));
    DeleteFileW(state.c_str());
}

}  // namespace
