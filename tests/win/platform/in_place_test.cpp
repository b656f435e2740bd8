/*
 * Drives an in-place inverting filter between a test source and a test sink in a real filter
 * graph. The fixture builds the graph and adds the three filters, but leaves connecting to each
 * test, since several of them change the sink's behaviour first. The tests then cover type and
 * allocator agreement between the two sides, and the passing on of samples, flushes and seeking.
 * Connections go from the source inwards, because the output pin refuses to connect before the
 * input.
 */
#include <control.h>
#include <gtest/gtest.h>

#include <vector>

#include "test_filters.h"

namespace {

// Returns null when the interface is not supported; otherwise the caller owns a reference and must
// release it.
template <typename T>
T* Query(IUnknown* unknown, REFIID iid) {
    T* result = nullptr;
    unknown->QueryInterface(iid, reinterpret_cast<void**>(&result));
    return result;
}

// Source -> in-place filter -> sink in Wine's filter graph, clocked flat out.
class InPlaceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CoInitialize(nullptr);
        ASSERT_EQ(CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IGraphBuilder, reinterpret_cast<void**>(&graph)),
                  S_OK);
        HRESULT hr = S_OK;
        filter = static_cast<TestInvertFilter*>(TestInvertFilter::CreateInstance(nullptr, &hr));
        // The base classes create objects with a count of zero, so the fixture takes its own
        // reference to each filter before the graph adds and later drops its own.
        filter->AddRef();
        source->AddRef();
        sink->AddRef();
        graph->AddFilter(source, L"source");
        graph->AddFilter(filter, L"filter");
        graph->AddFilter(sink, L"sink");
        // GetPin on the base filter adds no reference, so these pointers are borrowed and TearDown
        // does not release them.
        input = filter->GetPin(0);
        output = filter->GetPin(1);
        IMediaFilter* clock = Query<IMediaFilter>(graph, IID_IMediaFilter);
        // With no clock the graph does not hold samples back until their time.
        clock->SetSyncSource(nullptr);
        clock->Release();
    }
    void TearDown() override {
        // The graph goes first, while the fixture's references still keep the filters alive for it
        // to let go of.
        graph->Release();
        filter->Release();
        source->Release();
        sink->Release();
        CoUninitialize();
    }
    // Stops at the first failure, so a failed result may leave the source side connected.
    HRESULT ConnectAll() {
        HRESULT hr = graph->ConnectDirect(&source->pin, input, nullptr);
        if (SUCCEEDED(hr)) hr = graph->ConnectDirect(output, &sink->pin, nullptr);
        return hr;
    }
    HRESULT Run() {
        IMediaControl* control = Query<IMediaControl>(graph, IID_IMediaControl);
        const HRESULT hr = control->Run();
        control->Release();
        return hr;
    }
    HRESULT Stop() {
        IMediaControl* control = Query<IMediaControl>(graph, IID_IMediaControl);
        const HRESULT hr = control->Stop();
        control->Release();
        return hr;
    }

    IGraphBuilder* graph = nullptr;
    TestInvertFilter* filter = nullptr;
    TestSource* source = new TestSource;
    TestSink* sink = new TestSink;
    CBasePin* input = nullptr;
    CBasePin* output = nullptr;
};

TEST_F(InPlaceTest, OutputRefusedBeforeInput) {
    EXPECT_TRUE(FAILED(graph->ConnectDirect(output, &sink->pin, nullptr)));
    EXPECT_FALSE(output->IsConnected());
    EXPECT_FALSE(sink->pin.IsConnected());
}

TEST_F(InPlaceTest, OutputCarriesInputTypeAndSharesUpstreamAllocator) {
    ASSERT_EQ(ConnectAll(), S_OK);
    EXPECT_TRUE(output->CurrentMediaType() == input->CurrentMediaType());
    EXPECT_TRUE(sink->pin.CurrentMediaType() == source->pin.offered);
    ASSERT_NE(source->pin.Allocator(), nullptr);
    // The same allocator object on both sides means that one buffer can travel the whole chain
    // without a copy.
    EXPECT_EQ(source->pin.Allocator(), sink->pin.Allocator());
}

TEST_F(InPlaceTest, DownstreamAllocatorReachesUpstreamThroughReconnect) {
    // The allocator is settled while the pins connect, so the sink's demands must be set before
    // ConnectAll. The source side is connected first, so it has to change allocator once the sink
    // insists on its own.
    sink->pin.insistOnOwnAllocator = true;
    sink->pin.requirements = {6, 16384, 16, 0};
    ASSERT_EQ(ConnectAll(), S_OK);
    ASSERT_NE(sink->pin.Allocator(), nullptr);
    EXPECT_EQ(source->pin.Allocator(), sink->pin.Allocator());
    ALLOCATOR_PROPERTIES props = {};
    sink->pin.Allocator()->GetProperties(&props);
    EXPECT_EQ(props.cBuffers, 6);
    EXPECT_EQ(props.cbBuffer, 16384);
    EXPECT_EQ(props.cbAlign, 16);
}

TEST_F(InPlaceTest, TypeChecksAskThePeerOnTheOtherSide) {
    sink->pin.refuseAll = true;
    // The sink is not connected yet, so its refusal does not matter to the input.
    ASSERT_EQ(graph->ConnectDirect(&source->pin, input, nullptr), S_OK);
    EXPECT_TRUE(FAILED(graph->ConnectDirect(output, &sink->pin, nullptr)));

    sink->pin.refuseAll = false;
    ASSERT_EQ(graph->ConnectDirect(output, &sink->pin, nullptr), S_OK);
    // The graph's Disconnect breaks only the pin it is given, so both ends need a call.
    ASSERT_EQ(graph->Disconnect(&source->pin), S_OK);
    ASSERT_EQ(graph->Disconnect(input), S_OK);
    // With the output connected, the input accepts only what the sink accepts.
    sink->pin.refuseAll = true;
    EXPECT_EQ(input->QueryAccept(&source->pin.offered), S_FALSE);
    sink->pin.refuseAll = false;
    EXPECT_EQ(input->QueryAccept(&source->pin.offered), S_OK);
}

TEST_F(InPlaceTest, StreamsTheSameSamplesBitExact) {
    ASSERT_EQ(ConnectAll(), S_OK);
    ASSERT_TRUE(SUCCEEDED(Run()));
    EXPECT_EQ(filter->starts, 1);

    std::vector<BYTE> data(16000);
    // The shifted term keeps the pattern from repeating every 256 bytes: byte 0 is 0, but byte 256
    // is 2. A block that was lost, repeated or out of order would therefore show.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<BYTE>(i * 31 + (i >> 7));
    EXPECT_EQ(source->pin.DeliverNewSegment(0, 10000000, 1.0), S_OK);
    for (size_t at = 0; at < data.size(); at += 4000) {
        ASSERT_EQ(source->pin.Push(data.data() + at, 4000), S_OK);
        // The sink must get the very sample the source sent, not a copy.
        EXPECT_EQ(source->pin.lastSample, sink->pin.lastSample);
    }
    EXPECT_EQ(source->pin.DeliverEndOfStream(), S_OK);
    IMediaEvent* events = Query<IMediaEvent>(graph, IID_IMediaEvent);
    long code = 0;
    EXPECT_EQ(events->WaitForCompletion(2000, &code), S_OK);
    EXPECT_EQ(code, EC_COMPLETE);
    events->Release();

    // Both refusals need the graph still running and connected, so they are checked before Stop.
    EXPECT_EQ(output->Disconnect(), VFW_E_NOT_STOPPED);
    EXPECT_EQ(source->pin.Connect(input, nullptr), VFW_E_ALREADY_CONNECTED);
    ASSERT_EQ(Stop(), S_OK);
    EXPECT_EQ(filter->stops, 1);

    ASSERT_EQ(sink->pin.received.size(), data.size());
    for (size_t i = 0; i < data.size(); ++i) {
        // ~ works on int, so the cast back to BYTE is needed: 31 becomes 224.
        ASSERT_EQ(sink->pin.received[i], static_cast<BYTE>(~data[i])) << "byte " << i;
    }
    EXPECT_EQ(sink->pin.segments, 1);
    EXPECT_EQ(sink->pin.endOfStreams, 1);
}

TEST_F(InPlaceTest, FlushPassesDownstream) {
    ASSERT_EQ(ConnectAll(), S_OK);
    ASSERT_TRUE(SUCCEEDED(Run()));
    EXPECT_EQ(source->pin.DeliverBeginFlush(), S_OK);
    // During a flush the push returns S_FALSE and its bytes are dropped, so only the four sent
    // after EndFlush are counted below.
    EXPECT_EQ(source->pin.Push(reinterpret_cast<const BYTE*>("abcd"), 4), S_FALSE);
    EXPECT_EQ(source->pin.DeliverEndFlush(), S_OK);
    EXPECT_EQ(sink->pin.flushes, 1);
    EXPECT_EQ(source->pin.Push(reinterpret_cast<const BYTE*>("abcd"), 4), S_OK);
    EXPECT_EQ(sink->pin.received.size(), 4u);
    Stop();
}

TEST_F(InPlaceTest, OutputPinPassesSeekingUpstream) {
    ASSERT_EQ(ConnectAll(), S_OK);
    IMediaSeeking* seeking = Query<IMediaSeeking>(static_cast<IPin*>(output), IID_IMediaSeeking);
    ASSERT_NE(seeking, nullptr);
    LONGLONG duration = 0;
    EXPECT_EQ(seeking->GetDuration(&duration), S_OK);
    EXPECT_EQ(duration, TestSeeking::kDuration);
    EXPECT_EQ(seeking->IsFormatSupported(&TIME_FORMAT_MEDIA_TIME), S_OK);
    seeking->Release();
    // Seeking is offered on the output pin only; the filter itself must not answer for it.
    EXPECT_EQ(Query<IMediaSeeking>(static_cast<IBaseFilter*>(filter), IID_IMediaSeeking), nullptr);
}

}  // namespace
