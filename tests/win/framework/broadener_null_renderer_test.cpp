// The broadener between our WAV source and the runtime's own Null Renderer: the graph connects,
// runs flat out and completes, so the filter works with renderers other than ours.
#include <control.h>
#include <evcode.h>

#include "broadener_fixture.h"
#include "graph_run.h"
#include "wav_fixture.h"
#include "wav_source_filter.h"

namespace {

// {C1F400A4-3F08-11D3-9F0B-006008039E37}
constexpr CLSID kNullRenderer = {
    0xc1f400a4, 0x3f08, 0x11d3, {0x9f, 0x0b, 0x00, 0x60, 0x08, 0x03, 0x9e, 0x37}};

TEST_F(BroadenerTest, RunsIntoTheRuntimesNullRenderer) {
    const WavFormat format = MakeWavFormat(SampleKind::kPcm, 2, 44100);
    const std::wstring input = TempWavPath(L"broadener-null-in.wav");
    ASSERT_TRUE(WriteWav(input, format, MakeSignal<int16_t>(2, 44100, TwoTones)));

    ComPtr<IGraphBuilder> graph;
    ASSERT_EQ(S_OK, CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER,
                                     IID_IGraphBuilder, &graph));
    ComPtr<IMediaFilter> timing;
    ASSERT_EQ(S_OK, graph.As(&timing));
    // Without a reference clock the graph does not pace the samples by their time stamps, so the
    // run takes only as long as the processing. This has to be set before Run.
    timing->SetSyncSource(nullptr);

    // Building a ComPtr from a raw pointer adds a reference, whereas Attach would take over an
    // existing one.
    ComPtr<WavSourceFilter> source = new WavSourceFilter();
    std::string error;
    ASSERT_EQ(S_OK, source->Open(input, &error)) << error;
    ComPtr<IBaseFilter> renderer;
    ASSERT_EQ(S_OK, CoCreateInstance(kNullRenderer, nullptr, CLSCTX_INPROC_SERVER, IID_IBaseFilter,
                                     &renderer));
    ASSERT_EQ(S_OK, graph->AddFilter(source.Get(), L"source"));
    ASSERT_EQ(S_OK, graph->AddFilter(filter.Get(), L"broadener"));
    ASSERT_EQ(S_OK, graph->AddFilter(renderer.Get(), L"null"));
    // ConnectDirect joins exactly these two pins and adds no converters in between, so a type the
    // broadener refuses fails the test. The null media type leaves the choice to the pins. The
    // input side goes first, since the filter's output type depends on what it receives.
    ASSERT_EQ(S_OK, graph->ConnectDirect(PinOf(source.Get(), PINDIR_OUTPUT).Get(),
                                         PinOf(filter.Get(), PINDIR_INPUT).Get(), nullptr));
    ASSERT_EQ(S_OK, graph->ConnectDirect(PinOf(filter.Get(), PINDIR_OUTPUT).Get(),
                                         PinOf(renderer.Get(), PINDIR_INPUT).Get(), nullptr));

    ComPtr<IMediaControl> control;
    ComPtr<IMediaEvent> events;
    ASSERT_EQ(S_OK, graph.As(&control));
    ASSERT_EQ(S_OK, graph->QueryInterface(IID_IMediaEvent,
                                          reinterpret_cast<void**>(events.GetAddressOf())));
    // Run may answer S_FALSE while filters are still changing state, which is no failure, so S_OK
    // would be too strict.
    ASSERT_TRUE(SUCCEEDED(control->Run()));
    long code = 0;
    // The limit is 10000 ms. On a timeout the call returns E_ABORT and the code is not
    // EC_COMPLETE, so a graph that never ends its stream fails the test and does not hang it.
    EXPECT_EQ(S_OK, events->WaitForCompletion(10000, &code));
    // WaitForCompletion also succeeds when the run was ended by an error or by the user, so only
    // the event code tells a full run from an aborted one.
    EXPECT_EQ(EC_COMPLETE, code);
    // The graph must be stopped before its last reference goes. The local pointers are released at
    // the end of the body, ahead of the fixture's CoUninitialize.
    control->Stop();
    DeleteFileW(input.c_str());
}

}  // namespace
