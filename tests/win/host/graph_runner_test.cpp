// The host's processing graph with Wine's Sample Grabber standing in for a plug-in: the output
// appears, bit-exact, only when the whole run succeeds, and every failure names its cause.
#include "graph_runner.h"

#include <qedit.h>
#include <uuids.h>
#include <wrl/client.h>

#include "wav_test_files.h"

using Microsoft::WRL::ComPtr;

namespace {

// {C1F400A0-3F08-11D3-9F0B-006008039E37}
constexpr CLSID kSampleGrabber = {
    0xc1f400a0, 0x3f08, 0x11d3, {0x9f, 0x0b, 0x00, 0x60, 0x08, 0x03, 0x9e, 0x37}};
// {6B652FFF-11FE-4FCE-92AD-0266B5D7C78F}
constexpr IID kISampleGrabber = {
    0x6b652fff, 0x11fe, 0x4fce, {0x92, 0xad, 0x02, 0x66, 0xb5, 0xd7, 0xc7, 0x8f}};

// Gives each test a live COM apartment, a filter to run through the graph and a known input file
// in a scratch folder of its own. The tests drive ProcessThroughGraph only by paths and judge it
// by its result, its message and the files left behind.
class GraphRunnerTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_HRESULT_SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
        ASSERT_HRESULT_SUCCEEDED(CoCreateInstance(kSampleGrabber, nullptr, CLSCTX_INPROC_SERVER,
                                                  IID_PPV_ARGS(&pass_through_)));
        // PCM here means 16 bits, so a frame is 4 bytes and the 20000 frames below make 80000
        // bytes. The refused-format test expects these same figures in its message.
        format_ = MakeWavFormat(SampleKind::kPcm, 2, 44100);
        samples_ = TestSamples(format_, 20000);
        ASSERT_TRUE(WriteWav(folder_.File(L"in.wav"), format_, samples_));
    }
    void TearDown() override {
        // Members are destroyed only after TearDown, so the filter has to be released by hand
        // while COM is still initialised.
        pass_through_.Reset();
        CoUninitialize();
    }

    ScratchFolder folder_;
    ComPtr<IBaseFilter> pass_through_;
    WavFormat format_;
    std::vector<uint8_t> samples_;
};

TEST_F(GraphRunnerTest, WritesTheProcessedFile) {
    std::string error;
    ASSERT_HRESULT_SUCCEEDED(ProcessThroughGraph(pass_through_.Get(), folder_.File(L"in.wav"),
                                                 folder_.File(L"out.wav"), nullptr, &error))
        << error;
    WavFormat out_format;
    EXPECT_EQ(ReadWavData(folder_.File(L"out.wav"), &out_format), samples_);
    EXPECT_EQ(folder_.FileNames().size(), 2u);
}

TEST_F(GraphRunnerTest, FailuresLeaveNoOutputAndSayWhy) {
    {
        WinFile text;
        ASSERT_HRESULT_SUCCEEDED(text.CreateNew(folder_.File(L"text.wav")));
        ASSERT_HRESULT_SUCCEEDED(text.WriteAt(0, "hello", 5));
    }
    struct Case {
        const char* name;
        std::wstring input;
        std::wstring output;
        const char* message;
    };
    const Case cases[] = {
        {"missing input", folder_.File(L"absent.wav"), folder_.File(L"out.wav"), "no such file"},
        {"not a WAV file", folder_.File(L"text.wav"), folder_.File(L"out.wav"), "not a WAV file"},
        {"output folder missing", folder_.File(L"in.wav"), folder_.File(L"absent\\out.wav"),
         "cannot write the output file"},
        // The source still holds the input open when the finished output is moved onto it.
        {"output is the input", folder_.File(L"in.wav"), folder_.File(L"in.wav"),
         "cannot write the output file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_TRUE(
            FAILED(ProcessThroughGraph(pass_through_.Get(), c.input, c.output, nullptr, &error)));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_FALSE(FileExists(folder_.File(L"out.wav")));
        EXPECT_EQ(folder_.FileNames().size(), 2u);
    }
    WavFormat format;
    EXPECT_EQ(ReadWavData(folder_.File(L"in.wav"), &format), samples_);
}

TEST_F(GraphRunnerTest, ARefusedFormatFailsTheConnection) {
    ComPtr<ISampleGrabber> grabber;
    ASSERT_HRESULT_SUCCEEDED(pass_through_->QueryInterface(
        kISampleGrabber, reinterpret_cast<void**>(grabber.GetAddressOf())));
    AM_MEDIA_TYPE video = {};
    video.majortype = MEDIATYPE_Video;
    ASSERT_HRESULT_SUCCEEDED(grabber->SetMediaType(&video));
    std::string error;
    EXPECT_TRUE(FAILED(ProcessThroughGraph(pass_through_.Get(), folder_.File(L"in.wav"),
                                           folder_.File(L"out.wav"), nullptr, &error)));
    EXPECT_NE(error.find("refuses the input format (16-bit PCM, 2 channel(s), 44100 Hz"),
              std::string::npos)
        << error;
    EXPECT_FALSE(FileExists(folder_.File(L"out.wav")));
}

}  // namespace
