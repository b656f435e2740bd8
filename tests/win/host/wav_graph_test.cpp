// The WAV source and renderer in a real filter graph: bit-exact pass-through, the renderer's
// event and state rules, and the source behind Wine's Null Renderer.
#include <control.h>
#include <evcode.h>
#include <uuids.h>
#include <wrl/client.h>

#include "wav_renderer_filter.h"
#include "wav_source_filter.h"
#include "wav_test_files.h"

using Microsoft::WRL::ComPtr;

namespace {

// {C1F400A4-3F08-11D3-9F0B-006008039E37}
constexpr CLSID kNullRenderer = {
    0xc1f400a4, 0x3f08, 0x11d3, {0x9f, 0x0b, 0x00, 0x60, 0x08, 0x03, 0x9e, 0x37}};
// Turns a graph that never completes into a failure after 10 seconds instead of a hang.
constexpr long kCompletionTimeoutMs = 10000;

// Empties the queue, so events of other kinds are lost and a second call sees only what arrived
// since. The zero timeout ends the loop as soon as nothing is waiting. Each event's parameters
// have to be freed, whether or not it is counted.
int CountEvents(IMediaEvent* events, long wanted) {
    int count = 0;
    long code;
    LONG_PTR p1, p2;
    while (events->GetEvent(&code, &p1, &p2, 0) == S_OK) {
        if (code == wanted) ++count;
        events->FreeEventParams(code, p1, p2);
    }
    return count;
}

// Builds a clockless filter graph and holds each filter twice: a raw pointer for the class's own
// methods and a ComPtr that keeps it alive. The raw pointers are valid only until TearDown
// releases the references.
class WavGraphTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_HRESULT_SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
        ASSERT_HRESULT_SUCCEEDED(CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER,
                                                  IID_PPV_ARGS(&graph_)));
        ComPtr<IMediaFilter> timing;
        ASSERT_HRESULT_SUCCEEDED(graph_.As(&timing));
        // Without a clock samples are not held back to their presentation times, so files pass
        // through as fast as they can be processed.
        ASSERT_HRESULT_SUCCEEDED(timing->SetSyncSource(nullptr));
        ASSERT_HRESULT_SUCCEEDED(graph_.As(&control_));
        ASSERT_HRESULT_SUCCEEDED(graph_->QueryInterface(
            IID_IMediaEvent, reinterpret_cast<void**>(events_.GetAddressOf())));
    }
    // Streaming stops before anything is released, and every COM pointer goes before
    // CoUninitialize. The bit-exact test also calls this by hand, so it must leave the fixture
    // ready for another SetUp. The check on the control pointer covers a SetUp that failed early.
    void TearDown() override {
        if (control_) control_->Stop();
        events_.Reset();
        control_.Reset();
        graph_.Reset();
        source_ref_.Reset();
        renderer_ref_.Reset();
        CoUninitialize();
    }

    // Source on `input` connected straight to a renderer writing `output`.
    void BuildSourceToRenderer(const std::wstring& input, const std::wstring& output) {
        AddSource(input);
        renderer_ = new WavRendererFilter();
        renderer_ref_ = renderer_;
        renderer_->SetOutputPath(output);
        // Both filters must be in the graph before their pins can be connected. ConnectDirect
        // inserts no converter between them, so the renderer has to take the source's format as it
        // is.
        ASSERT_HRESULT_SUCCEEDED(graph_->AddFilter(renderer_ref_.Get(), L"renderer"));
        ASSERT_HRESULT_SUCCEEDED(
            graph_->ConnectDirect(source_->GetPin(0), renderer_->GetPin(0), nullptr));
    }

    void AddSource(const std::wstring& input) {
        source_ = new WavSourceFilter();
        source_ref_ = source_;
        std::string error;
        ASSERT_HRESULT_SUCCEEDED(source_->Open(input, &error)) << error;
        ASSERT_HRESULT_SUCCEEDED(graph_->AddFilter(source_ref_.Get(), L"source"));
    }

    // Returns with the graph still running, so a test that reads the output stops it first. A
    // failed ASSERT leaves only this helper, not the calling test.
    void RunToCompletion() {
        ASSERT_HRESULT_SUCCEEDED(control_->Run());
        long code = 0;
        ASSERT_EQ(events_->WaitForCompletion(kCompletionTimeoutMs, &code), S_OK);
        EXPECT_EQ(code, EC_COMPLETE);
    }

    // Not renewed by a manual TearDown and SetUp, so files carry over between cases within one
    // test.
    ScratchFolder folder_;
    ComPtr<IGraphBuilder> graph_;
    ComPtr<IMediaControl> control_;
    ComPtr<IMediaEvent> events_;
    WavSourceFilter* source_ = nullptr;
    WavRendererFilter* renderer_ = nullptr;
    ComPtr<IBaseFilter> source_ref_;
    ComPtr<IBaseFilter> renderer_ref_;
};

struct PassCase {
    const char* name;
    WavFormat format;
    size_t frames;
};

TEST_F(WavGraphTest, SourceToRendererIsBitExact) {
    const PassCase cases[] = {
        {"16-bit mono", MakeWavFormat(SampleKind::kPcm, 1, 22050), 10007},
        {"16-bit stereo", MakeWavFormat(SampleKind::kPcm, 2, 44100), 4096 * 3},
        {"float mono", MakeWavFormat(SampleKind::kFloat, 1, 48000), 1},
        {"float stereo", MakeWavFormat(SampleKind::kFloat, 2, 96000), 9000},
        {"16-bit stereo, empty", MakeWavFormat(SampleKind::kPcm, 2, 44100), 0},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const std::vector<uint8_t> data = TestSamples(c.format, c.frames);
        ASSERT_TRUE(WriteWav(folder_.File(L"in.wav"), c.format, data));
        BuildSourceToRenderer(folder_.File(L"in.wav"), folder_.File(L"out.wav"));
        RunToCompletion();
        EXPECT_EQ(renderer_->FramesWritten(), c.frames);
        ASSERT_HRESULT_SUCCEEDED(control_->Stop());
        ASSERT_HRESULT_SUCCEEDED(renderer_->KeepOutput());
        WavFormat out_format;
        EXPECT_EQ(ReadWavData(folder_.File(L"out.wav"), &out_format), data);
        EXPECT_EQ(out_format.kind, c.format.kind);
        EXPECT_EQ(out_format.channels, c.format.channels);
        EXPECT_EQ(out_format.sample_rate, c.format.sample_rate);
    }
}

TEST_F(WavGraphTest, ExtensibleInputIsOfferedAsExtensible) {
    WavFormat format = MakeWavFormat(SampleKind::kFloat, 2, 44100);
    format.extensible = true;
    format.valid_bits = 32;
    format.channel_mask = 3;
    // The writer always writes tag 3, so build the extensible file by hand.
    const std::vector<uint8_t> block = MakeFormatBlock(format);
    std::vector<uint8_t> bytes = {'R', 'I', 'F', 'F', 0,   0,   0,  0, 'W', 'A',
                                  'V', 'E', 'f', 'm', 't', ' ', 40, 0, 0,   0};
    bytes.insert(bytes.end(), block.begin(), block.end());
    const std::vector<uint8_t> data = TestSamples(format, 100);
    bytes.insert(bytes.end(), {'d', 'a', 't', 'a', 0x20, 0x03, 0, 0});
    bytes.insert(bytes.end(), data.begin(), data.end());
    WinFile out;
    ASSERT_HRESULT_SUCCEEDED(out.CreateNew(folder_.File(L"ext.wav")));
    ASSERT_HRESULT_SUCCEEDED(out.WriteAt(0, bytes.data(), bytes.size()));
    out.Close();

    BuildSourceToRenderer(folder_.File(L"ext.wav"), folder_.File(L"out.wav"));
    AM_MEDIA_TYPE type = {};
    ASSERT_HRESULT_SUCCEEDED(renderer_->GetPin(0)->ConnectionMediaType(&type));
    EXPECT_EQ(type.subtype, MEDIASUBTYPE_IEEE_FLOAT);
    EXPECT_EQ(type.cbFormat, 40u);
    FreeMediaType(type);
    RunToCompletion();
    ASSERT_HRESULT_SUCCEEDED(control_->Stop());
    ASSERT_HRESULT_SUCCEEDED(renderer_->KeepOutput());
    WavFormat out_format;
    EXPECT_EQ(ReadWavData(folder_.File(L"out.wav"), &out_format), data);
    EXPECT_EQ(out_format.kind, SampleKind::kFloat);
}

TEST_F(WavGraphTest, RendererAnswersAsARenderer) {
    // Two bytes are one 16-bit mono frame, enough to connect; this test never runs the graph.
    ASSERT_TRUE(WriteWav(folder_.File(L"in.wav"), MakeWavFormat(SampleKind::kPcm, 1, 8000),
                         std::vector<uint8_t>{0, 0}));
    BuildSourceToRenderer(folder_.File(L"in.wav"), folder_.File(L"out.wav"));
    ComPtr<IMediaSeeking> seeking;
    ASSERT_HRESULT_SUCCEEDED(renderer_ref_.As(&seeking));
    EXPECT_EQ(seeking->IsFormatSupported(&TIME_FORMAT_MEDIA_TIME), S_OK);
    EXPECT_EQ(seeking->IsFormatSupported(&TIME_FORMAT_FRAME), S_FALSE);
    ComPtr<IAMFilterMiscFlags> flags;
    ASSERT_HRESULT_SUCCEEDED(renderer_ref_.As(&flags));
    // Equality also rules out any other flag, such as one marking a source.
    EXPECT_EQ(flags->GetMiscFlags(), static_cast<ULONG>(AM_FILTER_MISC_FLAGS_IS_RENDERER));
}

TEST_F(WavGraphTest, EndOfStreamWhilePausedCompletesOnceAfterRun) {
    const WavFormat format = MakeWavFormat(SampleKind::kPcm, 2, 44100);
    ASSERT_TRUE(WriteWav(folder_.File(L"in.wav"), format, TestSamples(format, 5000)));
    BuildSourceToRenderer(folder_.File(L"in.wav"), folder_.File(L"out.wav"));
    ASSERT_HRESULT_SUCCEEDED(control_->Pause());
    // The source streams while paused; wait until the whole file is in.
    for (int i = 0; i < 500 && !renderer_->OutputComplete(); ++i) Sleep(10);
    ASSERT_TRUE(renderer_->OutputComplete());
    EXPECT_EQ(CountEvents(events_.Get(), EC_COMPLETE), 0);
    RunToCompletion();
    EXPECT_EQ(CountEvents(events_.Get(), EC_COMPLETE), 1);
}

TEST_F(WavGraphTest, ReceiveIsRefusedWhenStoppedAndWhileFlushing) {
    const WavFormat format = MakeWavFormat(SampleKind::kPcm, 2, 44100);
    ASSERT_TRUE(WriteWav(folder_.File(L"in.wav"), format, TestSamples(format, 100)));
    BuildSourceToRenderer(folder_.File(L"in.wav"), folder_.File(L"out.wav"));
    ComPtr<IMemInputPin> input;
    ASSERT_HRESULT_SUCCEEDED(renderer_->GetPin(0)->QueryInterface(IID_PPV_ARGS(&input)));
    ComPtr<IMemAllocator> allocator;
    ASSERT_HRESULT_SUCCEEDED(CoCreateInstance(CLSID_MemoryAllocator, nullptr, CLSCTX_INPROC_SERVER,
                                              IID_PPV_ARGS(&allocator)));
    // One buffer of 400 bytes, alignment 1, no prefix. The sample is passed straight to the input
    // pin, so the test controls the state in which it arrives.
    ALLOCATOR_PROPERTIES wanted = {1, 400, 1, 0}, actual;
    ASSERT_HRESULT_SUCCEEDED(allocator->SetProperties(&wanted, &actual));
    ASSERT_HRESULT_SUCCEEDED(allocator->Commit());
    ComPtr<IMediaSample> sample;
    ASSERT_HRESULT_SUCCEEDED(allocator->GetBuffer(&sample, nullptr, nullptr, 0));

    // Connected but still stopped, which is an error and not the milder S_FALSE used during a
    // flush.
    EXPECT_EQ(input->Receive(sample.Get()), VFW_E_WRONG_STATE);
    RunToCompletion();
    // The graph is still running after completion, so the refusal that follows is due to the flush
    // and not to the state.
    ASSERT_HRESULT_SUCCEEDED(renderer_->GetPin(0)->BeginFlush());
    EXPECT_EQ(input->Receive(sample.Get()), S_FALSE);
    ASSERT_HRESULT_SUCCEEDED(renderer_->GetPin(0)->EndFlush());
    // The sample goes back to its allocator before the allocator is decommitted.
    sample.Reset();
    allocator->Decommit();
}

TEST_F(WavGraphTest, StoppingBeforeTheEndLeavesNoOutput) {
    const WavFormat format = MakeWavFormat(SampleKind::kPcm, 2, 44100);
    ASSERT_TRUE(WriteWav(folder_.File(L"in.wav"), format, TestSamples(format, 100)));
    BuildSourceToRenderer(folder_.File(L"in.wav"), folder_.File(L"out.wav"));
    // Flushing makes the renderer refuse the samples, so the source never reaches its end.
    ASSERT_HRESULT_SUCCEEDED(renderer_->GetPin(0)->BeginFlush());
    ASSERT_HRESULT_SUCCEEDED(control_->Pause());
    for (int i = 0; i < 500 && !source_->StreamFailed(); ++i) Sleep(10);
    EXPECT_TRUE(source_->StreamFailed());
    ASSERT_HRESULT_SUCCEEDED(control_->Stop());
    ASSERT_HRESULT_SUCCEEDED(renderer_->GetPin(0)->EndFlush());
    EXPECT_FALSE(renderer_->OutputComplete());
    EXPECT_EQ(renderer_->KeepOutput(), E_UNEXPECTED);
    EXPECT_EQ(folder_.FileNames(), std::vector<std::wstring>{L"in.wav"});
}

// Checks the source against a renderer not written alongside it, so completion depends only on the
// standard pin protocol. There is no output to compare.
TEST_F(WavGraphTest, SourceRunsIntoWinesNullRenderer) {
    const WavFormat format = MakeWavFormat(SampleKind::kFloat, 2, 44100);
    ASSERT_TRUE(WriteWav(folder_.File(L"in.wav"), format, TestSamples(format, 44100)));
    AddSource(folder_.File(L"in.wav"));
    ComPtr<IBaseFilter> null_renderer;
    ASSERT_HRESULT_SUCCEEDED(CoCreateInstance(kNullRenderer, nullptr, CLSCTX_INPROC_SERVER,
                                              IID_PPV_ARGS(&null_renderer)));
    ASSERT_HRESULT_SUCCEEDED(graph_->AddFilter(null_renderer.Get(), L"null"));
    ComPtr<IEnumPins> pins;
    ComPtr<IPin> null_input;
    ASSERT_HRESULT_SUCCEEDED(null_renderer->EnumPins(&pins));
    // Next hands over the first pin, taken here as the renderer's input.
    ASSERT_EQ(pins->Next(1, &null_input, nullptr), S_OK);
    ASSERT_HRESULT_SUCCEEDED(graph_->ConnectDirect(source_->GetPin(0), null_input.Get(), nullptr));
    RunToCompletion();
}

}  // namespace
