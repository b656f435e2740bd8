// The filter's streaming protocol in graphs other than the host's: on hand-pushed buffers it
// resets on every discontinuity and every start, and otherwise carries its state on, exactly as
// its platform-free processing does; between our WAV source and the runtime's own Null Renderer
// it runs flat out to completion; on pins that insist on another output type it asks its graph
// to reconnect its input.
#include <control.h>
#include <evcode.h>

#include <cmath>

#include "every_plugin_fixture.h"
#include "graph_run.h"
#include "wav_fixture.h"
#include "wav_source_filter.h"
// Last: it defines the media type GUIDs, and uuids.h may be included only once after that.
#include "test_filters.h"

namespace {

// Cases that build their own graph around the fixture's filter: a real one that runs to its end,
// or one that merely records calls. PushedStreamTest below wires its graph in SetUp instead.
class StreamingTest : public EveryPluginTest {};
CORVANE_FOR_EVERY_PLUGIN(StreamingTest);

using Samples = std::vector<int16_t>;

// Interleaved stereo, so 600 frames give 1200 samples, left at even indexes and right at odd ones.
// The sides differ in step and in peak (20000 and 15000, both within 16 bits), so swapped channels
// would show; `phase` makes the buffers of one test differ from one another.
Samples Buffer(size_t frames, double phase) {
    Samples samples(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        samples[2 * i] = static_cast<int16_t>(20000 * std::sin(phase + i * 0.05));
        samples[2 * i + 1] = static_cast<int16_t>(15000 * std::sin(phase + i * 0.013));
    }
    return samples;
}

// The filter between a source that the test pushes 16-bit stereo 44.1 kHz buffers through and a
// sink that keeps what arrives.
class PushedStreamTest : public EveryPluginTest {
  public:
    void SetUp() override {
        // An ASSERT in the base SetUp returns from that function alone; the wrapper makes this one
        // stop too, before it uses a filter that may not be there.
        ASSERT_NO_FATAL_FAILURE(EveryPluginTest::SetUp());
        ASSERT_EQ(S_OK, CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER,
                                         IID_IGraphBuilder, &graph));
        // The test's own references, given back in TearDown. They keep both raw pointers usable
        // for Push and Received whatever the graph does with its own references.
        source->AddRef();
        sink->AddRef();
        graph->AddFilter(source, L"source");
        graph->AddFilter(filter.Get(), L"effect");
        graph->AddFilter(sink, L"sink");
        ComPtr<IMediaFilter> clock;
        graph.As(&clock);
        // Without a reference clock nothing is held back until its presentation time, so pushed
        // buffers pass as fast as they come.
        clock->SetSyncSource(nullptr);
        // ConnectDirect joins exactly these two pins and puts no converter between them; the null
        // type leaves the format to the pins. The input side goes first, so that the effect knows
        // its input format when its output is negotiated.
        ASSERT_EQ(S_OK, graph->ConnectDirect(&source->pin, PinOf(filter.Get(), PINDIR_INPUT).Get(),
                                             nullptr));
        ASSERT_EQ(S_OK, graph->ConnectDirect(PinOf(filter.Get(), PINDIR_OUTPUT).Get(), &sink->pin,
                                             nullptr));
        ASSERT_EQ(S_OK, graph.As(&control));
    }
    void TearDown() override {
        // `control` is still null when SetUp gave up early. Otherwise streaming ends here, before
        // the graph and then the test's references to source and sink are let go.
        if (control) control->Stop();
        control.Reset();
        graph.Reset();
        source->Release();
        sink->Release();
        EveryPluginTest::TearDown();
    }
    // The second preset where there is one, with both levels off 0 dB.
    void Configure() {
        int count = 0;
        presets->GetPresetCount(&count);
        // Preset indexes start at 0: three presets give index 1, a single one gives index 0.
        ASSERT_EQ(S_OK, presets->ApplyPreset(count > 1 ? 1 : 0));
        // The two levels differ, so that exchanging left and right would change the output.
        port->SetOutputLevelL(-3.0f);
        port->SetOutputLevelR(1.5f);
    }
    void Push(const Samples& samples, bool discontinuity) {
        // Push takes a length in bytes: 600 frames are 1200 samples and 2400 bytes.
        ASSERT_EQ(S_OK, source->pin.Push(reinterpret_cast<const BYTE*>(samples.data()),
                                         static_cast<long>(samples.size() * 2), discontinuity));
    }
    // What the sink has collected so far, across stops and restarts, as one run of 16-bit samples
    // in order of arrival. Nothing marks where one buffer ends and the next begins.
    Samples Received() const {
        const auto& bytes = sink->pin.received;
        Samples samples(bytes.size() / 2);
        memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }

    ComPtr<IGraphBuilder> graph;
    ComPtr<IMediaControl> control;
    // Raw pointers because these are COM objects: their lifetime hangs on the AddRef in SetUp and
    // the Release in TearDown, and they must not be deleted directly.
    TestSource* source = new TestSource;
    TestSink* sink = new TestSink;
};
CORVANE_FOR_EVERY_PLUGIN(PushedStreamTest);

// Appends what `native` makes of `samples` to `out`.
void ProcessInto(NativeEffect& native, Samples samples, Samples& out) {
    // `samples` came by value, so this works in place on a copy, and the caller's buffer stays as
    // it was pushed through the filter.
    native.Process(samples.data(), static_cast<long>(samples.size() * 2), {2, 2});
    out.insert(out.end(), samples.begin(), samples.end());
}

// The expected stream is reset, a, b, reset, c, reset, d. A missing reset would let old state into
// c or d, and an extra one before b would cut off what a left behind; either way the samples would
// differ.
TEST_P(PushedStreamTest, EveryDiscontinuityAndEveryStartResetsAndNothingElseDoes) {
    ASSERT_NO_FATAL_FAILURE(Configure());
    // Taken after Configure, so that the native effect is built from the same parameter words as
    // the filter holds.
    const Bytes block = SavedBlock();
    const Samples a = Buffer(600, 0.0), b = Buffer(500, 1.0), c = Buffer(700, 2.0),
                  d = Buffer(800, 3.0);
    ASSERT_TRUE(SUCCEEDED(control->Run()));
    Push(a, true);
    Push(b, false);
    Push(c, true);
    ASSERT_EQ(S_OK, control->Stop());
    ASSERT_TRUE(SUCCEEDED(control->Run()));
    // Pushed without a discontinuity, so that the reset before d can come from nothing but the
    // second Run.
    Push(d, false);

    // Built reset, as streaming starts; then a's discontinuity resets again.
    const std::unique_ptr<NativeEffect> native = entry().native(block.data(), 44100);
    Samples expected;
    native->Reset();
    ProcessInto(*native, a, expected);
    ProcessInto(*native, b, expected);
    native->Reset();
    ProcessInto(*native, c, expected);
    native->Reset();
    ProcessInto(*native, d, expected);
    // Compared as one condition, because EXPECT_EQ would try to print both vectors on a mismatch;
    // together the four buffers make 2600 frames, or 5200 samples.
    EXPECT_TRUE(expected == Received());
}

// {C1F400A4-3F08-11D3-9F0B-006008039E37}
constexpr CLSID kNullRenderer = {
    0xc1f400a4, 0x3f08, 0x11d3, {0x9f, 0x0b, 0x00, 0x60, 0x08, 0x03, 0x9e, 0x37}};

TEST_P(StreamingTest, RunsIntoTheRuntimesNullRenderer) {
    const WavFormat format = MakeWavFormat(SampleKind::kPcm, 2, 44100);
    // The process id in the name keeps test processes running side by side from writing to the
    // same file.
    const std::wstring input = TempWavPath(
        (L"corvane-null-in-" + std::to_wstring(GetCurrentProcessId()) + L".wav").c_str());
    ASSERT_TRUE(WriteWav(input, format, MakeSignal<int16_t>(2, 44100, TwoTones)));

    ComPtr<IGraphBuilder> graph;
    ASSERT_EQ(S_OK, CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER,
                                     IID_IGraphBuilder, &graph));
    ComPtr<IMediaFilter> timing;
    ASSERT_EQ(S_OK, graph.As(&timing));
    // With a clock the samples would be paced at playing speed; without one the run takes as long
    // as the processing does.
    timing->SetSyncSource(nullptr);

    ComPtr<WavSourceFilter> source = new WavSourceFilter();
    std::string error;
    ASSERT_EQ(S_OK, source->Open(input, &error)) << error;
    ComPtr<IBaseFilter> renderer;
    ASSERT_EQ(S_OK, CoCreateInstance(kNullRenderer, nullptr, CLSCTX_INPROC_SERVER, IID_IBaseFilter,
                                     &renderer));
    ASSERT_EQ(S_OK, graph->AddFilter(source.Get(), L"source"));
    ASSERT_EQ(S_OK, graph->AddFilter(filter.Get(), L"effect"));
    ASSERT_EQ(S_OK, graph->AddFilter(renderer.Get(), L"null"));
    ASSERT_EQ(S_OK, graph->ConnectDirect(PinOf(source.Get(), PINDIR_OUTPUT).Get(),
                                         PinOf(filter.Get(), PINDIR_INPUT).Get(), nullptr));
    ASSERT_EQ(S_OK, graph->ConnectDirect(PinOf(filter.Get(), PINDIR_OUTPUT).Get(),
                                         PinOf(renderer.Get(), PINDIR_INPUT).Get(), nullptr));

    ComPtr<IMediaControl> control;
    ComPtr<IMediaEvent> events;
    ASSERT_EQ(S_OK, graph.As(&control));
    ASSERT_EQ(S_OK, graph->QueryInterface(IID_IMediaEvent,
                                          reinterpret_cast<void**>(events.GetAddressOf())));
    ASSERT_TRUE(SUCCEEDED(control->Run()));
    long code = 0;
    // Waits up to ten seconds. A timeout fails here, and the code below tells a normal end of
    // stream from an abort, which also ends the wait.
    EXPECT_EQ(S_OK, events->WaitForCompletion(10000, &code));
    EXPECT_EQ(EC_COMPLETE, code);
    // Completion leaves the graph in its running state, so it is stopped explicitly before the
    // input file is deleted.
    control->Stop();
    DeleteFileW(input.c_str());
}

// A graph that only records the reconnections a filter asks for.
class RecordingGraph : public IFilterGraph {
  public:
    // Offers nothing beyond IFilterGraph. A filter that would rather use a newer graph interface
    // such as IFilterGraph2 is refused it and has to fall back on Reconnect, the one call recorded
    // here.
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        if (iid == IID_IUnknown || iid == IID_IFilterGraph) {
            *object = static_cast<IFilterGraph*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    // Reaching zero deletes nothing, because the test keeps this object on its stack; the count
    // starts at 1 for that owner.
    STDMETHODIMP_(ULONG) Release() override { return --references; }
    STDMETHODIMP AddFilter(IBaseFilter*, LPCWSTR) override { return E_NOTIMPL; }
    STDMETHODIMP RemoveFilter(IBaseFilter*) override { return E_NOTIMPL; }
    STDMETHODIMP EnumFilters(IEnumFilters**) override { return E_NOTIMPL; }
    STDMETHODIMP FindFilterByName(LPCWSTR, IBaseFilter**) override { return E_NOTIMPL; }
    STDMETHODIMP ConnectDirect(IPin*, IPin*, const AM_MEDIA_TYPE*) override { return E_NOTIMPL; }
    // Notes the request and reports success without touching the pin, so the input keeps its PCM
    // connection and the test can look at the request alone.
    STDMETHODIMP Reconnect(IPin* pin) override {
        reconnected.push_back(pin);
        return S_OK;
    }
    STDMETHODIMP Disconnect(IPin*) override { return E_NOTIMPL; }
    STDMETHODIMP SetDefaultSyncSource() override { return E_NOTIMPL; }

    ULONG references = 1;
    // Plain pointers with no reference taken, good for comparing while the filter and its pins are
    // alive.
    std::vector<IPin*> reconnected;
};

// The input is connected as PCM first and must cause no request. Then the sink insists on float,
// and exactly one request must follow, naming the input pin.
TEST_P(StreamingTest, AsksTheGraphToReconnectTheInputWhenTheOutputTypeDiffers) {
    RecordingGraph graph;
    // Done by hand, as a real graph's AddFilter would do it. By COM convention a filter holds no
    // reference on its graph, so the filter has to leave again before `graph` goes out of scope.
    ASSERT_EQ(S_OK, filter->JoinFilterGraph(&graph, L"effect"));
    auto* source = new TestSource;
    auto* sink = new TestSink;
    source->AddRef();
    sink->AddRef();
    const ComPtr<IPin> input = PinOf(filter.Get(), PINDIR_INPUT);
    const ComPtr<IPin> output = PinOf(filter.Get(), PINDIR_OUTPUT);

    CMediaType pcm = MakePcmType();
    ASSERT_EQ(S_OK, source->pin.Connect(input.Get(), &pcm));
    EXPECT_TRUE(graph.reconnected.empty()) << "setting the input type asks for nothing";

    // Both are set after the PCM connection stands, so that the output connection alone brings in
    // the float type.
    source->pin.acceptAnyAudio = true;
    sink->pin.preferred = MakeFloatType();
    ASSERT_EQ(S_OK, output->Connect(&sink->pin, nullptr));
    AM_MEDIA_TYPE taken{};
    // Fills `taken` with a copy whose format block belongs to the caller, hence the FreeMediaType
    // once the subtype has been checked.
    ASSERT_EQ(S_OK, output->ConnectionMediaType(&taken));
    EXPECT_TRUE(IsEqualGUID(MEDIASUBTYPE_IEEE_FLOAT, taken.subtype));
    FreeMediaType(taken);
    // An ASSERT, because the next line reads element 0.
    ASSERT_EQ(1u, graph.reconnected.size());
    EXPECT_EQ(input.Get(), graph.reconnected[0]);

    // Disconnect on a pin clears that pin's side alone, so both ends of both connections are
    // called; the recording graph would not do it.
    output->Disconnect();
    sink->pin.Disconnect();
    input->Disconnect();
    source->pin.Disconnect();
    filter->JoinFilterGraph(nullptr, nullptr);
    source->Release();
    sink->Release();
}

}  // namespace
