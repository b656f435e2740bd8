// The file writer: the target appears only when kept, with the data intact; Discard leaves the
// folder as it was.
#include "wav_file_writer.h"

#include "wav_test_files.h"

namespace {

TEST(WavFileWriter, AKeptFileIsReadableAndNothingElseIsLeft) {
    ScratchFolder folder;
    const std::wstring target = folder.File(L"out.wav");
    for (const WavFormat& format :
         {MakeWavFormat(SampleKind::kPcm, 1, 8000), MakeWavFormat(SampleKind::kPcm, 2, 44100),
          MakeWavFormat(SampleKind::kFloat, 1, 96000),
          MakeWavFormat(SampleKind::kFloat, 2, 48000)}) {
        SCOPED_TRACE(testing::Message() << format.bits_per_sample << "-bit x" << format.channels);
        DeleteFileW(target.c_str());
        const std::vector<uint8_t> data = TestSamples(format, 1001);
        WavFileWriter writer;
        ASSERT_HRESULT_SUCCEEDED(writer.Begin(target, format));
        ASSERT_HRESULT_SUCCEEDED(writer.Append(data.data(), 600));
        EXPECT_FALSE(FileExists(target));
        ASSERT_HRESULT_SUCCEEDED(writer.Append(data.data() + 600, data.size() - 600));
        ASSERT_HRESULT_SUCCEEDED(writer.Finish());
        ASSERT_HRESULT_SUCCEEDED(KeepTogether({&writer.pending()}));

        WavFormat read_format;
        EXPECT_EQ(ReadWavData(target, &read_format), data);
        EXPECT_EQ(read_format.kind, format.kind);
        EXPECT_EQ(read_format.channels, format.channels);
        EXPECT_EQ(read_format.sample_rate, format.sample_rate);
        EXPECT_EQ(folder.FileNames(), std::vector<std::wstring>{L"out.wav"});
    }
}

TEST(WavFileWriter, DiscardKeepsTheOldTargetAndRemovesTheTemporaryFile) {
    ScratchFolder folder;
    const std::wstring target = folder.File(L"out.wav");
    const WavFormat format = MakeWavFormat(SampleKind::kPcm, 2, 44100);
    // Ten frames against 500 below, so old and new contents differ in length as well.
    const std::vector<uint8_t> old_data = TestSamples(format, 10);
    ASSERT_TRUE(WriteWav(target, format, old_data));

    WavFileWriter writer;
    ASSERT_HRESULT_SUCCEEDED(writer.Begin(target, format));
    const std::vector<uint8_t> new_data = TestSamples(format, 500);
    ASSERT_HRESULT_SUCCEEDED(writer.Append(new_data.data(), new_data.size()));
    // The old out.wav plus the writer's temporary file, which sits in the same folder.
    EXPECT_EQ(folder.FileNames().size(), 2u);
    writer.Discard();

    WavFormat read_format;
    EXPECT_EQ(ReadWavData(target, &read_format), old_data);
    EXPECT_EQ(folder.FileNames(), std::vector<std::wstring>{L"out.wav"});
}

// Neither Commit nor Discard is called, so the cleanup has to come from the writer's destructor.
TEST(WavFileWriter, AnUnfinishedWriterLeavesNothingBehind) {
    ScratchFolder folder;
    {
        WavFileWriter writer;
        ASSERT_HRESULT_SUCCEEDED(
            writer.Begin(folder.File(L"out.wav"), MakeWavFormat(SampleKind::kPcm, 1, 8000)));
    }
    EXPECT_TRUE(folder.FileNames().empty());
}

TEST(WavFileWriter, OddDataLengthIsPadded) {
    ScratchFolder folder;
    // The helper's PCM format is 16-bit. Depth and block align are changed together because they
    // must agree: 1 channel * 8 bits / 8 = 1 byte.
    WavFormat format = MakeWavFormat(SampleKind::kPcm, 1, 8000);
    format.bits_per_sample = 8;
    format.block_align = 1;
    const std::vector<uint8_t> data = {1, 2, 3};
    ASSERT_TRUE(WriteWav(folder.File(L"odd.wav"), format, data));
    WinFile file;
    ASSERT_HRESULT_SUCCEEDED(file.OpenForReading(folder.File(L"odd.wav")));
    // 12 bytes of RIFF header, 24 of fmt chunk and 8 of data header make 44; the 3 data bytes take
    // one pad byte to reach 4.
    EXPECT_EQ(file.Size(), 44u + 4u);
    WavFormat read_format;
    // The pad byte must not come back as a fourth sample.
    EXPECT_EQ(ReadWavData(folder.File(L"odd.wav"), &read_format), data);
}

}  // namespace
