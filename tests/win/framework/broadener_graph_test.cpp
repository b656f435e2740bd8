// The broadener in a real filter graph: what comes out of the file run equals the platform-free
// processing of the same input, in every sample format, and its saved state round-trips.
#include "broadener_dsp.h"
#include "broadener_fixture.h"
#include "graph_run.h"
#include "plugin_state.h"

namespace {

// What the filter does to a stream that starts after the given block was applied.
template <class Sample>
void ProcessNatively(std::vector<Sample>& samples, const BroadenerBlock& block, uint16_t channels,
                     uint32_t rate) {
    // The controls are set before Prepare and Reset, so the stream begins at the preset's
    // settings. BeginBuffer comes once, because the whole signal is then handed over in a single
    // call.
    corvane::broadener::BroadenerDsp dsp;
    dsp.controls().SetSLevel(block.sLevel.value);
    dsp.controls().SetLowCut(block.lowCut.value);
    dsp.Prepare(static_cast<int>(rate));
    dsp.Reset();
    dsp.BeginBuffer();
    ProcessAtBlockLevels(dsp, samples, channels, block);
}

template <class Sample>
void ExpectGraphRunMatchesNativeProcessing(BroadenerTest& test, SampleKind kind, uint16_t channels,
                                           uint32_t rate) {
    // Names the preset by its title, while SavedStateFileRestoresTheParameters picks one by
    // number. The lambda captures channels and rate by reference, so it is valid only during this
    // call.
    ExpectRunAfterPresetMatches(test, L"[FP] High End Spread", MakeWavFormat(kind, channels, rate),
                                MakeSignal<Sample>(channels, 30000, TwoTones),
                                [&](std::vector<Sample>& samples, const BroadenerBlock& block) {
                                    ProcessNatively(samples, block, channels, rate);
                                });
}

// Together the four graph runs cover both sample kinds with one and two channels, each at a
// different rate: 44100, 48000, 22050 and 8000. A design tied to one fixed rate would fail in the
// others.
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

// Round trip through a file: state saved from the fixture's filter is loaded into a second, newly
// created one, and the two blocks must agree byte for byte.
TEST_F(BroadenerTest, SavedStateFileRestoresTheParameters) {
    std::string error;
    ASSERT_EQ(S_OK, ApplyPreset(filter.Get(), L"2", &error)) << error;
    // Moves the pad away from where the preset put it, so the file has to carry the current state
    // and not just a reference to the preset.
    params->SetPadPosition(77, 88);
    const std::wstring state = TempWavPath(L"broadener-state.bin");
    ASSERT_EQ(S_OK, SaveStateFile(filter.Get(), state, &error)) << error;

    ComPtr<IBaseFilter> fresh;
    ASSERT_EQ(S_OK, CoCreateInstance(BroadenerTraits::kFilterClsid, nullptr, CLSCTX_INPROC_SERVER,
                                     IID_IBaseFilter, &fresh));
    ASSERT_EQ(S_OK, LoadStateFile(fresh.Get(), state, &error)) << error;
    // Has to be read before params is redirected below, since ReadBlock always goes through
    // params. Swapping the two lines would compare the new filter with itself.
    const BroadenerBlock saved = ReadBlock();
    // Points the fixture's params at the new filter so that ReadBlock can serve for it as well.
    // TearDown later drops this reference before it leaves COM.
    ASSERT_EQ(S_OK, fresh.As(&params));
    EXPECT_TRUE(SameBytes(saved, ReadBlock()));
    // An ASSERT that fails further up returns from the test, in which case the file stays behind
    // in the temporary folder.
    DeleteFileW(state.c_str());
}

}  // namespace
