// Creates one of the registered stereo-field filters through COM, as a host does, and runs WAV
// files through it in a real graph.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>
#include <wrl/client.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "graph_runner.h"
#include "wav_fixture.h"

using Microsoft::WRL::ComPtr;

class ComTest : public ::testing::Test {
  public:
    // SUCCEEDED also accepts S_FALSE, returned when COM is already initialised on this thread, and
    // that call needs its CoUninitialize too. Interface pointers should stay local to the test
    // body, so that they are released before TearDown.
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))); }
    void TearDown() override { CoUninitialize(); }
};

inline ComPtr<IBaseFilter> CreateFilter(const CLSID& clsid) {
    ComPtr<IBaseFilter> filter;
    // EXPECT is used because ASSERT cannot return from a function with a result. After a failure
    // the returned pointer is empty. The class must already be registered.
    EXPECT_EQ(S_OK,
              CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IBaseFilter, &filter));
    return filter;
}

// A stereo or mono test signal: two unrelated tones per channel, 16-bit or float.
template <class Sample>
std::vector<Sample> MakeSignal(uint16_t channels, size_t frames) {
    // Samples are interleaved: frame i, channel c sits at i * channels + c.
    std::vector<Sample> samples(frames * channels);
    for (size_t i = 0; i < frames; ++i) {
        for (uint16_t c = 0; c < channels; ++c) {
            // The first channel adds two sines and peaks at no more than 0.9; any other channel
            // gets one sine of at most 0.5.
            const double x = c == 0 ? 0.6 * std::sin(i * 0.031) + 0.3 * std::sin(i * 0.47)
                                    : 0.5 * std::sin(i * 0.0173 + 1.0);
            if constexpr (sizeof(Sample) == 2) {
                // The largest possible value is 0.9 * 32000 = 28800, which fits in 16 bits. For
                // the first frame of the second channel, 0.5 * sin(1.0) * 32000 is about 13463.5
                // and rounds to 13464.
                samples[i * channels + c] = static_cast<Sample>(std::lround(x * 32000));
            } else {
                samples[i * channels + c] = static_cast<Sample>(x);
            }
        }
    }
    return samples;
}

// Runs the signal through the filter in a graph and expects exactly what `processNatively`
// (samples, bytes, channels, rate) makes of it.
template <class Sample, class ProcessNatively>
void ExpectGraphRunMatches(IBaseFilter* filter, uint16_t channels, uint32_t rate,
                           ProcessNatively processNatively) {
    // The sample size alone picks the format, so Sample should be int16_t or float.
    const SampleKind kind = sizeof(Sample) == 2 ? SampleKind::kPcm : SampleKind::kFloat;
    const WavFormat format = MakeWavFormat(kind, channels, rate);
    const std::vector<Sample> input = MakeSignal<Sample>(channels, 30000);
    const std::wstring in = TempWavPath(L"stereo-field-in.wav");
    const std::wstring out = TempWavPath(L"stereo-field-out.wav");
    ASSERT_TRUE(WriteWav(in, format, input));
    std::string error;
    ASSERT_EQ(S_OK, ProcessThroughGraph(filter, in, out, &error)) << error;
    WavFormat written;
    std::vector<Sample> output;
    ASSERT_TRUE(ReadWav(out, &written, &output));
    EXPECT_EQ(rate, written.sample_rate);
    std::vector<Sample> expected = input;
    // Works in place on a copy of the input. The length is in bytes: 30000 stereo frames of
    // int16_t make 120000.
    processNatively(expected.data(), static_cast<long>(expected.size() * sizeof(Sample)),
                    static_cast<int>(channels), static_cast<int>(rate));
    // The filter may neither add nor drop samples, not even at the end of the stream.
    ASSERT_EQ(expected.size(), output.size());
    // Compares with no tolerance, so a single differing sample fails the run.
    EXPECT_TRUE(expected == output);
    DeleteFileW(in.c_str());
    DeleteFileW(out.c_str());
}

inline std::vector<BYTE> SavedStream(IBaseFilter* filter) {
    ComPtr<IPersistStream> persist;
    EXPECT_EQ(S_OK, filter->QueryInterface(IID_IPersistStream, &persist));
    ComPtr<IStream> stream;
    CreateStreamOnHGlobal(nullptr, TRUE, &stream);
    // FALSE leaves the dirty flag alone, so taking a snapshot does not disturb that state.
    EXPECT_EQ(S_OK, persist->Save(stream.Get(), FALSE));
    STATSTG stat{};
    stream->Stat(&stat, STATFLAG_NONAME);
    std::vector<BYTE> bytes(static_cast<size_t>(stat.cbSize.QuadPart));
    LARGE_INTEGER start{};
    // Save leaves the position at the end of the data, and without this rewind Read would return
    // nothing.
    stream->Seek(start, STREAM_SEEK_SET, nullptr);
    ULONG read = 0;
    stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read);
    return bytes;
}

// Hands back the result of Load unchecked, so a test can expect a refusal as well as a success.
inline HRESULT LoadStream(IBaseFilter* filter, const std::vector<BYTE>& bytes) {
    ComPtr<IPersistStream> persist;
    EXPECT_EQ(S_OK, filter->QueryInterface(IID_IPersistStream, &persist));
    ComPtr<IStream> stream;
    CreateStreamOnHGlobal(nullptr, TRUE, &stream);
    ULONG written = 0;
    stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written);
    LARGE_INTEGER start{};
    // Load reads from the current position, which the write above has moved to the end.
    stream->Seek(start, STREAM_SEEK_SET, nullptr);
    return persist->Load(stream.Get());
}
