// The broadener's streaming protocol on hand-pushed buffers: resets on discontinuities and on
// every start.
#include <control.h>

#include <cmath>

#include "broadener_dsp.h"
#include "broadener_fixture.h"
#include "dsp/level_gain_table.h"
#include "test_filters.h"

namespace {

// Pushes 16-bit stereo buffers through the broadener in a running graph and expects, sample for
// sample, what the bare processing class makes of the same input. The fixture joins a test source,
// the filter and a test sink; Replay drives a second processor set from the same parameter block,
// and a test calls its Reset wherever the filter should reset. State carries over from buffer to
// buffer, so both sides must see the same buffers in the same order.
std::vector<int16_t> Buffer(size_t frames, double phase) {
    std::vector<int16_t> samples(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        samples[2 * i] = static_cast<int16_t>(20000 * std::sin(phase + i * 0.05));
        samples[2 * i + 1] = static_cast<int16_t>(15000 * std::sin(phase + i * 0.013));
    }
    return samples;
}

// One step of the filter's streaming side, replayed on the platform-free processing.
struct Replay {
    // Only the two effect settings come from the block. Output levels are not read, as Buffer
    // below works with both gains at 1.0.
    explicit Replay(const BroadenerBlock& block) {
        dsp.controls().SetSLevel(block.sLevel.value);
        dsp.controls().SetLowCut(block.lowCut.value);
    }
    void Reset() { dsp.Reset(); }
    // Works on a copy, so the caller can replay the same input through another processor.
    std::vector<int16_t> Buffer(std::vector<int16_t> samples) {
        dsp.BeginBuffer();
        dsp.Process(samples.data(), static_cast<long>(samples.size() * 2), {2, 2}, 1.0, 1.0);
        return samples;
    }
    corvane::broadener::BroadenerDsp dsp;
};

class BroadenerStreamingTest : public BroadenerTest {
  public:
    void SetUp() override {
        BroadenerTest::SetUp();
        ASSERT_EQ(S_OK, CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER,
                                         IID_IGraphBuilder, &graph));
        // The fixture keeps its own reference to both filters, given back in TearDown, so
        // releasing the graph does not destroy them.
        source->AddRef();
        sink->AddRef();
        graph->AddFilter(source, L"source");
        graph->AddFilter(filter.Get(), L"broadener");
        graph->AddFilter(sink, L"sink");
        ComPtr<IMediaFilter> clock;
        graph.As(&clock);
        // Without a reference clock the graph does not pace the buffers by their time stamps.
        clock->SetSyncSource(nullptr);
        // ConnectDirect puts no other filter between the pins, so the output is the broadener's
        // alone.
        ASSERT_EQ(S_OK, graph->ConnectDirect(&source->pin, PinOf(filter.Get(), PINDIR_INPUT).Get(),
                                             nullptr));
        ASSERT_EQ(S_OK, graph->ConnectDirect(PinOf(filter.Get(), PINDIR_OUTPUT).Get(), &sink->pin,
                                             nullptr));
        ASSERT_EQ(S_OK, graph.As(&control));
    }
    void TearDown() override {
        // Streaming ends before the graph and the two test filters are released.
        control->Stop();
        control.Reset();
        graph.Reset();
        source->Release();
        sink->Release();
        BroadenerTest::TearDown();
    }
    void Push(const std::vector<int16_t>& samples, bool discontinuity) {
        ASSERT_EQ(S_OK, source->pin.Push(reinterpret_cast<const BYTE*>(samples.data()),
                                         static_cast<long>(samples.size() * 2), discontinuity));
    }
    std::vector<int16_t> Received() const {
        const auto& bytes = sink->pin.received;
        std::vector<int16_t> samples(bytes.size() / 2);
        memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }

    ComPtr<IGraphBuilder> graph;
    ComPtr<IMediaControl> control;
    TestSource* source = new TestSource;
    TestSink* sink = new TestSink;
};

std::vector<int16_t> Joined(std::initializer_list<std::vector<int16_t>> parts) {
    std::vector<int16_t> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(BroadenerStreamingTest, DiscontinuityResetsAndLeavesTheBufferBeforeItAlone) {
    ASSERT_EQ(S_OK, presets->ApplyPreset(1));
    const auto a = Buffer(600, 0.0), b = Buffer(500, 1.0), c = Buffer(700, 2.0);
    ASSERT_TRUE(SUCCEEDED(control->Run()));
    Push(a, true);
    Push(b, false);
    Push(c, true);

    Replay replay(ReadBlock()), carried(ReadBlock());
    replay.Reset();
    carried.Reset();
    const auto outA = replay.Buffer(a), outB = replay.Buffer(b);
    replay.Reset();
    const auto outC = replay.Buffer(c);
    EXPECT_TRUE(Joined({outA, outB, outC}) == Received());
    // The same input without the second reset must give another result for c; otherwise the
    // comparison above would also pass for a filter that ignores discontinuities.
    carried.Buffer(a);
    carried.Buffer(b);
    EXPECT_FALSE(carried.Buffer(c) == outC) << "the reset must be observable";
}

TEST_F(BroadenerStreamingTest, EveryStartResetsTheEffect) {
    ASSERT_EQ(S_OK, presets->ApplyPreset(2));
    const auto a = Buffer(800, 0.5), b = Buffer(800, 1.5);
    ASSERT_TRUE(SUCCEEDED(control->Run()));
    // Neither buffer is flagged as a discontinuity, so a reset between them can only come from the
    // restart.
    Push(a, false);
    ASSERT_EQ(S_OK, control->Stop());
    ASSERT_TRUE(SUCCEEDED(control->Run()));
    Push(b, false);

    Replay replay(ReadBlock());
    replay.Reset();
    const auto outA = replay.Buffer(a);
    replay.Reset();
    // The sink's bytes add up across the stop, so both runs are compared as one sequence.
    EXPECT_TRUE(Joined({outA, replay.Buffer(b)}) == Received());
}

}  // namespace
