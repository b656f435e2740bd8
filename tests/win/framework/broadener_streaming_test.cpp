// The broadener's streaming protocol on hand-pushed buffers: resets on discontinuities and on
// every start, and the reconnect it asks of its graph when the output type departs.
#include <control.h>

#include <cmath>

#include "broadener_dsp.h"
#include "broadener_fixture.h"
#include "dsp/level_gain_table.h"
#include "test_filters.h"

namespace {

// Builds interleaved stereo with a different tone on either side, so the channels' difference is
// not silent. Peaks of 20000 and 15000 stay inside the 16-bit range. The phase sets where the
// sines start, which makes successive buffers differ.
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
    // Takes over just the two controls that shape the sound. Prepare is not called, so the
    // processing stays at the rate BroadenerDsp starts with, and the caller decides when to Reset.
    explicit Replay(const BroadenerBlock& block) {
        dsp.controls().SetSLevel(block.sLevel.value);
        dsp.controls().SetLowCut(block.lowCut.value);
    }
    void Reset() { dsp.Reset(); }
    // Works on its own copy, so the same input can go to the filter and to several replays. The
    // size is in bytes: 600 frames are 1200 samples and 2400 bytes. State carries over from call
    // to call, so buffers must be replayed in the order they were pushed.
    std::vector<int16_t> Buffer(std::vector<int16_t> samples) {
        dsp.BeginBuffer();
        dsp.Process(samples.data(), static_cast<long>(samples.size() * 2), {2, 2}, 1.0, 1.0);
        return samples;
    }
    corvane::broadener::BroadenerDsp dsp;
};

// Wires source, broadener and sink into a real graph, but the test itself delivers the buffers, so
// it controls their bounds and the discontinuity flag.
class BroadenerStreamingTest : public BroadenerTest {
  public:
    void SetUp() override {
        BroadenerTest::SetUp();
        ASSERT_EQ(S_OK, CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER,
                                         IID_IGraphBuilder, &graph));
        // The test keeps its own reference to both filters. The graph drops its references when it
        // goes, and source and sink must still exist for the Release calls in TearDown.
        source->AddRef();
        sink->AddRef();
        graph->AddFilter(source, L"source");
        graph->AddFilter(filter.Get(), L"broadener");
        graph->AddFilter(sink, L"sink");
        ComPtr<IMediaFilter> clock;
        graph.As(&clock);
        // No clock, so delivery is not tied to the buffers' time stamps.
        clock->SetSyncSource(nullptr);
        ASSERT_EQ(S_OK, graph->ConnectDirect(&source->pin, PinOf(filter.Get(), PINDIR_INPUT).Get(),
                                             nullptr));
        ASSERT_EQ(S_OK, graph->ConnectDirect(PinOf(filter.Get(), PINDIR_OUTPUT).Get(), &sink->pin,
                                             nullptr));
        ASSERT_EQ(S_OK, graph.As(&control));
    }
    // Runs in the reverse order of SetUp: stop streaming, let go of the graph, give up the test's
    // references to source and sink, and only then let the base class release the filter and leave
    // COM.
    void TearDown() override {
        control->Stop();
        control.Reset();
        graph.Reset();
        source->Release();
        sink->Release();
        BroadenerTest::TearDown();
    }
    void Push(const std::vector<int16_t>& samples, bool discontinuity) {
        // The length is in bytes, two per sample. A failed ASSERT here returns from Push only; the
        // calling test runs on and is reported as failed.
        ASSERT_EQ(S_OK, source->pin.Push(reinterpret_cast<const BYTE*>(samples.data()),
                                         static_cast<long>(samples.size() * 2), discontinuity));
    }
    // The sink gathers the output of all pushes in one run of bytes, so buffer bounds are lost.
    // Tests compare it with the joined replays, hence Joined.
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

    // Two replays see the same input. One resets before the third buffer as the filter should, the
    // other carries its state through.
    Replay replay(ReadBlock()), carried(ReadBlock());
    replay.Reset();
    carried.Reset();
    const auto outA = replay.Buffer(a), outB = replay.Buffer(b);
    replay.Reset();
    const auto outC = replay.Buffer(c);
    // Compares all three buffers at once, so it also shows that the discontinuity on c did not
    // alter the output of b.
    EXPECT_TRUE(Joined({outA, outB, outC}) == Received());
    carried.Buffer(a);
    carried.Buffer(b);
    // Guards the test itself: if c came out the same with and without a reset, the comparison
    // above would pass for a filter that ignores discontinuities.
    EXPECT_FALSE(carried.Buffer(c) == outC) << "the reset must be observable";
}

// Neither buffer is marked as a discontinuity, so the reset between them can only come from
// stopping and starting again.
TEST_F(BroadenerStreamingTest, EveryStartResetsTheEffect) {
    ASSERT_EQ(S_OK, presets->ApplyPreset(2));
    const auto a = Buffer(800, 0.5), b = Buffer(800, 1.5);
    ASSERT_TRUE(SUCCEEDED(control->Run()));
    Push(a, false);
    ASSERT_EQ(S_OK, control->Stop());
    ASSERT_TRUE(SUCCEEDED(control->Run()));
    Push(b, false);

    Replay replay(ReadBlock());
    replay.Reset();
    const auto outA = replay.Buffer(a);
    replay.Reset();
    // The braces are evaluated from left to right and b is replayed after the second Reset. The
    // sink was not emptied by the restart, so it holds the output of both runs.
    EXPECT_TRUE(Joined({outA, replay.Buffer(b)}) == Received());
}

// A graph that only records the reconnections a filter asks for.
class RecordingGraph : public IFilterGraph {
  public:
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        if (iid == IID_IUnknown || iid == IID_IFilterGraph) {
            *object = static_cast<IFilterGraph*>(this);
            // Hands out a counted reference, as COM requires. Other interfaces are refused, so a
            // filter that asks this graph for more gets E_NOINTERFACE.
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    // Only counts and never deletes, because the object lives on the test's stack. The count
    // starts at 1 for that owner.
    STDMETHODIMP_(ULONG) Release() override { return --references; }
    STDMETHODIMP AddFilter(IBaseFilter*, LPCWSTR) override { return E_NOTIMPL; }
    STDMETHODIMP RemoveFilter(IBaseFilter*) override { return E_NOTIMPL; }
    STDMETHODIMP EnumFilters(IEnumFilters**) override { return E_NOTIMPL; }
    STDMETHODIMP FindFilterByName(LPCWSTR, IBaseFilter**) override { return E_NOTIMPL; }
    STDMETHODIMP ConnectDirect(IPin*, IPin*, const AM_MEDIA_TYPE*) override { return E_NOTIMPL; }
    STDMETHODIMP Reconnect(IPin* pin) override {
        // Records the request without carrying it out. The pin is stored without a reference,
        // which is enough because the test only compares its address while it holds the pin
        // itself.
        reconnected.push_back(pin);
        return S_OK;
    }
    STDMETHODIMP Disconnect(IPin*) override { return E_NOTIMPL; }
    STDMETHODIMP SetDefaultSyncSource() override { return E_NOTIMPL; }

    ULONG references = 1;
    std::vector<IPin*> reconnected;
};

TEST_F(BroadenerTest, AsksTheGraphToReconnectTheInputWhenTheOutputTypeDiffers) {
    RecordingGraph graph;
    // Makes the recorder the filter's graph before the pins connect, so that a request made during
    // a connection reaches it.
    ASSERT_EQ(S_OK, filter->JoinFilterGraph(&graph, L"broadener"));
    auto* source = new TestSource;
    auto* sink = new TestSink;
    source->AddRef();
    sink->AddRef();
    const ComPtr<IPin> input = PinOf(filter.Get(), PINDIR_INPUT);
    const ComPtr<IPin> output = PinOf(filter.Get(), PINDIR_OUTPUT);

    CMediaType pcm = MakePcmType();
    // The pin is connected directly and not through a graph, since RecordingGraph answers
    // ConnectDirect with E_NOTIMPL.
    ASSERT_EQ(S_OK, source->pin.Connect(input.Get(), &pcm));
    EXPECT_TRUE(graph.reconnected.empty()) << "setting the input type asks for nothing";

    source->pin.acceptAnyAudio = true;
    // The sink now prefers float while the input is already connected with PCM. This mismatch is
    // what should lead to the request.
    sink->pin.preferred = MakeFloatType();
    ASSERT_EQ(S_OK, output->Connect(&sink->pin, nullptr));
    AM_MEDIA_TYPE taken{};
    ASSERT_EQ(S_OK, output->ConnectionMediaType(&taken));
    EXPECT_TRUE(IsEqualGUID(MEDIASUBTYPE_IEEE_FLOAT, taken.subtype));
    // ConnectionMediaType fills a copy whose format block belongs to the caller, so it has to be
    // freed here.
    FreeMediaType(taken);
    // Exactly one request, and for the input pin: asking for the output or asking twice would
    // fail.
    ASSERT_EQ(1u, graph.reconnected.size());
    EXPECT_EQ(input.Get(), graph.reconnected[0]);

    // IPin::Disconnect breaks only its own end. A real graph would call both, but here there is
    // none to do it, so the test disconnects all four ends.
    output->Disconnect();
    sink->pin.Disconnect();
    input->Disconnect();
    source->pin.Disconnect();
    // The filter outlives the recorder, which is destroyed at the end of this body while TearDown
    // releases the filter later. Leaving the graph first keeps the filter from holding a dangling
    // pointer.
    filter->JoinFilterGraph(nullptr, nullptr);
    source->Release();
    sink->Release();
}

}  // namespace
