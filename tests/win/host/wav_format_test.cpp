// WAV header parsing over hand-built files, and the header we write read back.
#include "wav_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

using Bytes = std::vector<uint8_t>;

// Serves a byte vector through the interface the parser reads from, so headers can be tested
// without touching the disk. It owns its copy of the bytes and, like a real file, answers a read
// across the end with fewer bytes than asked.
class MemorySource : public ByteSource {
  public:
    explicit MemorySource(Bytes bytes) : bytes_(std::move(bytes)) {}
    uint64_t Size() const override { return bytes_.size(); }
    size_t ReadAt(uint64_t offset, void* destination, size_t count) override {
        // This test must precede the subtraction, which is unsigned and would wrap for an offset
        // past the end. With 44 bytes, a read of 8 at offset 40 returns 4, and one at 44 returns
        // 0.
        if (offset >= bytes_.size()) return 0;
        const size_t n = std::min<size_t>(count, bytes_.size() - offset);
        std::memcpy(destination, bytes_.data() + offset, n);
        return n;
    }

  private:
    Bytes bytes_;
};

// RIFF numbers are little-endian, so the low byte goes first: 0x1234 becomes 34 12.
void Put16(Bytes& b, uint16_t v) { b.insert(b.end(), {uint8_t(v), uint8_t(v >> 8)}); }
void Put32(Bytes& b, uint32_t v) {
    Put16(b, uint16_t(v));
    Put16(b, uint16_t(v >> 16));
}

// The declared size is separate from the body so that a test can make the header lie. Padding
// follows the real body: 5 bytes take 8 + 5 + 1 = 14 in the file.
Bytes Chunk(const char* id, const Bytes& body, uint32_t declared_size) {
    Bytes chunk(id, id + 4);
    Put32(chunk, declared_size);
    chunk.insert(chunk.end(), body.begin(), body.end());
    if (body.size() % 2 == 1) chunk.push_back(0);
    return chunk;
}

// The honest variant. The pad byte is not counted in the size, as RIFF requires.
Bytes Chunk(const char* id, const Bytes& body) {
    return Chunk(id, body, static_cast<uint32_t>(body.size()));
}

// Builds the 16-byte basic body. For 16-bit stereo at 44100 Hz the align is 2 * 16 / 8 = 4 and the
// byte rate 176400. Division truncates, so 12-bit mono gets an align of 1.
Bytes Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
    Bytes fmt;
    const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
    Put16(fmt, tag);
    Put16(fmt, channels);
    Put32(fmt, rate);
    Put32(fmt, rate * align);
    Put16(fmt, align);
    Put16(fmt, bits);
    return fmt;
}

// Extends the basic body to 40 bytes: the extension size 22, then valid bits (2), channel mask (4)
// and sub-format (16). The sub-format's first two bytes carry the sample tag and the fixed tail
// completes it. The mask is 3 whatever the channel count, even in the six-channel row.
Bytes Extensible(uint16_t sub_tag, uint16_t channels, uint32_t rate, uint16_t bits) {
    Bytes fmt = Fmt(0xFFFE, channels, rate, bits);
    Put16(fmt, 22);
    Put16(fmt, bits);
    Put32(fmt, 3);
    Put16(fmt, sub_tag);
    const Bytes tail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                        0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    fmt.insert(fmt.end(), tail.begin(), tail.end());
    return fmt;
}

// The form type is part of the RIFF body, so it counts towards the size, and the first chunk
// starts at offset 12. Chunks stay in the order given.
Bytes Riff(std::initializer_list<Bytes> chunks, const char* form = "WAVE") {
    Bytes body(form, form + 4);
    for (const Bytes& chunk : chunks)
        std::copy(chunk.begin(), chunk.end(), std::back_inserter(body));
    return Chunk("RIFF", body);
}

// Filler also used as the body of other chunks, where only the length matters.
Bytes Data(size_t bytes) { return Bytes(bytes, 0x5A); }

// An odd-sized chunk as a writer that forgets the pad byte leaves it.
Bytes Unpadded(Bytes chunk) {
    chunk.pop_back();
    return chunk;
}

// Cuts the tail but leaves every size field as it was, so the headers then claim more than the
// file holds.
Bytes Truncate(Bytes bytes, size_t size) {
    bytes.resize(size);
    return bytes;
}

struct ParseCase {
    std::string name;
    Bytes file;
    WavError error;
    SampleKind kind = SampleKind::kPcm;
    uint16_t channels = 0;
    bool extensible = false;
    uint64_t data_offset = 0;
    uint64_t data_bytes = 0;
    // The chunk an error names, and where its header is.
    std::string faulty_chunk = {};
    uint64_t faulty_offset = 0;
};

const Bytes kStereo16 = Fmt(1, 2, 44100, 16);

std::vector<ParseCase> ParseCases() {
    const Bytes canonical = Riff({Chunk("fmt ", kStereo16), Chunk("data", Data(400))});
    Bytes fact;
    Put32(fact, 100);
    Bytes float_fmt = Fmt(3, 1, 48000, 32);
    Put16(float_fmt, 0);
    return {
        {"canonical 16-bit", canonical, WavError::kNone, SampleKind::kPcm, 2, false, 44, 400},
        {"float tag 3 with fact",
         Riff({Chunk("fmt ", float_fmt), Chunk("fact", fact), Chunk("data", Data(400))}),
         WavError::kNone, SampleKind::kFloat, 1, false, 58, 400},
        {"extensible PCM",
         Riff({Chunk("fmt ", Extensible(1, 2, 96000, 16)), Chunk("data", Data(40))}),
         WavError::kNone, SampleKind::kPcm, 2, true, 68, 40},
        {"extensible float",
         Riff({Chunk("fmt ", Extensible(3, 6, 8000, 32)), Chunk("data", Data(48))}),
         WavError::kNone, SampleKind::kFloat, 6, true, 68, 48},
        {"unknown and odd chunks skipped",
         Riff({Chunk("LIST", Data(5)), Chunk("fmt ", kStereo16), Chunk("junk", Data(3)),
               Chunk("data", Data(8))}),
         WavError::kNone, SampleKind::kPcm, 2, false, 70, 8},
        {"data before fmt", Riff({Chunk("data", Data(8)), Chunk("fmt ", kStereo16)}),
         WavError::kNone, SampleKind::kPcm, 2, false, 20, 8},
        {"data longer than the file, clamped to whole frames",
         Truncate(Riff({Chunk("fmt ", kStereo16), Chunk("data", Data(400))}), 44 + 101),
         WavError::kNone, SampleKind::kPcm, 2, false, 44, 100},
        {"data ending inside a frame, cut to whole frames",
         Riff({Chunk("fmt ", kStereo16), Chunk("data", Data(402))}), WavError::kNone,
         SampleKind::kPcm, 2, false, 44, 400},
        {"data size beyond 4 GB claimed",
         Riff({Chunk("fmt ", kStereo16), Chunk("data", Data(16), 0xFFFFFFF0u)}), WavError::kNone,
         SampleKind::kPcm, 2, false, 44, 16},
        {"empty data", Riff({Chunk("fmt ", kStereo16), Chunk("data", {})}), WavError::kNone,
         SampleKind::kPcm, 2, false, 44, 0},
        {"not RIFF", Bytes{'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'},
         WavError::kNotRiffWave},
        {"RIFF but not WAVE", Riff({Chunk("fmt ", kStereo16)}, "AVI "), WavError::kNotRiffWave},
        {"truncated RIFF header", Truncate(canonical, 10), WavError::kNotRiffWave},
        {"empty file", {}, WavError::kNotRiffWave},
        {.name = "fmt chunk cut off",
         .file = Truncate(canonical, 30),
         .error = WavError::kChunkPastEnd,
         .faulty_chunk = "fmt ",
         .faulty_offset = 12},
        {.name = "fmt chunk claiming 0xFFFFFFF0 bytes",
         .file = Riff({Chunk("fmt ", kStereo16, 0xFFFFFFF0u), Chunk("data", Data(8))}),
         .error = WavError::kChunkPastEnd,
         .faulty_chunk = "fmt ",
         .faulty_offset = 12},
        {.name = "LIST claiming 0x7FFFFFFF bytes before the data",
         .file = Riff({Chunk("fmt ", kStereo16), Chunk("LIST", Data(10), 0x7FFFFFFFu),
                       Chunk("data", Data(8))}),
         .error = WavError::kChunkPastEnd,
         .faulty_chunk = "LIST",
         .faulty_offset = 36},
        {.name = "data before fmt running past the end",
         .file = Riff({Chunk("data", Data(8), 1000), Chunk("fmt ", kStereo16)}),
         .error = WavError::kChunkPastEnd,
         .faulty_chunk = "data",
         .faulty_offset = 12},
        {.name = "odd chunk without its pad byte",
         .file = Riff(
             {Unpadded(Chunk("LIST", Data(5))), Chunk("fmt ", kStereo16), Chunk("data", Data(8))}),
         .error = WavError::kMissingPadByte,
         .faulty_chunk = "LIST",
         .faulty_offset = 12},
        {.name = "odd data before fmt without its pad byte",
         .file = Riff({Unpadded(Chunk("data", Data(5))), Chunk("fmt ", kStereo16)}),
         .error = WavError::kMissingPadByte,
         .faulty_chunk = "data",
         .faulty_offset = 12},
        {"fmt chunk too short", Riff({Chunk("fmt ", Data(14)), Chunk("data", Data(4))}),
         WavError::kTruncatedFormatChunk},
        {"extensible fmt too short",
         Riff({Chunk("fmt ", Truncate(Extensible(1, 2, 44100, 16), 30)), Chunk("data", Data(4))}),
         WavError::kTruncatedFormatChunk},
        {"no fmt", Riff({Chunk("data", Data(4))}), WavError::kNoFormatChunk},
        {"no data", Riff({Chunk("fmt ", kStereo16)}), WavError::kNoDataChunk},
        {.name = "huge unknown chunk before any data",
         .file = Riff({Chunk("fmt ", kStereo16), Chunk("junk", Data(4), 0xFFFFFFFFu)}),
         .error = WavError::kChunkPastEnd,
         .faulty_chunk = "junk",
         .faulty_offset = 36},
        {"ADPCM", Riff({Chunk("fmt ", Fmt(2, 2, 44100, 4)), Chunk("data", Data(4))}),
         WavError::kUnsupportedFormat},
        {"extensible with a foreign sub-format",
         Riff({Chunk("fmt ", Extensible(2, 2, 44100, 16)), Chunk("data", Data(4))}),
         WavError::kUnsupportedFormat},
        {"12-bit PCM", Riff({Chunk("fmt ", Fmt(1, 1, 44100, 12)), Chunk("data", Data(4))}),
         WavError::kUnsupportedFormat},
        {"zero channels", Riff({Chunk("fmt ", Fmt(1, 0, 44100, 16)), Chunk("data", Data(4))}),
         WavError::kInconsistentFormat},
        {"zero rate", Riff({Chunk("fmt ", Fmt(1, 2, 0, 16)), Chunk("data", Data(4))}),
         WavError::kInconsistentFormat},
    };
}

TEST(WavParse, Table) {
    for (const ParseCase& c : ParseCases()) {
        SCOPED_TRACE(c.name);
        MemorySource source(c.file);
        WavLayout layout;
        ASSERT_EQ(ParseWavFile(source, &layout), c.error);
        if (c.error != WavError::kNone) {
            EXPECT_EQ(layout.faulty_chunk.id, c.faulty_chunk);
            EXPECT_EQ(layout.faulty_chunk.offset, c.faulty_offset);
            continue;
        }
        EXPECT_EQ(layout.format.kind, c.kind);
        EXPECT_EQ(layout.format.channels, c.channels);
        EXPECT_EQ(layout.format.extensible, c.extensible);
        EXPECT_EQ(layout.data_offset, c.data_offset);
        EXPECT_EQ(layout.data_bytes, c.data_bytes);
        EXPECT_LE(layout.data_offset + layout.data_bytes, c.file.size());
    }
}

TEST(WavParse, MessagesNameTheChunkAndBothSizes) {
    const Bytes canonical = Riff({Chunk("fmt ", kStereo16), Chunk("data", Data(400))});
    const struct {
        Bytes file;
        std::string error;
        std::string shortfall = {};
    } cases[] = {
        {Riff({Chunk("fmt ", kStereo16, 0xFFFFFFF0u), Chunk("data", Data(8))}),
         "the 'fmt ' chunk (at byte 12) claims 4294967280 bytes, but only 32 follow its header "
         "(the file ends at byte 52)"},
        {Riff({Unpadded(Chunk("LIST", Data(5))), Chunk("fmt ", kStereo16), Chunk("data", Data(8))}),
         "the 'LIST' chunk (at byte 12) has an odd size, 5 bytes, but no pad byte after it: the "
         "next chunk starts at byte 25, not 26"},
        {canonical, "", ""},
        {Truncate(canonical, 44 + 101), "",
         "the data chunk claims 400 bytes but the file holds 101 after its header; reading its "
         "25 whole frames (100 bytes)"},
        {Riff({Chunk("fmt ", kStereo16), Chunk("data", Data(402))}), "",
         "the data chunk's 402 bytes end inside a frame (4 bytes a frame); reading its 100 whole "
         "frames (400 bytes)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error + c.shortfall);
        MemorySource source(c.file);
        WavLayout layout;
        const WavError error = ParseWavFile(source, &layout);
        if (!c.error.empty()) {
            EXPECT_EQ(DescribeWavError(error, layout), c.error);
            continue;
        }
        ASSERT_EQ(error, WavError::kNone);
        EXPECT_EQ(DescribeDataShortfall(layout), c.shortfall);
    }
}

TEST(WavParse, BlockAlignMustMatchTheSampleLayout) {
    Bytes fmt = kStereo16;
    // Byte 12 is the low byte of the block align, after tag (2), channels (2), rate (4) and byte
    // rate (4). It becomes 3 where 16-bit stereo needs 4.
    fmt[12] = 3;
    MemorySource source(Riff({Chunk("fmt ", fmt), Chunk("data", Data(8))}));
    WavLayout layout;
    EXPECT_EQ(ParseWavFile(source, &layout), WavError::kInconsistentFormat);
}

// Any error is acceptable for a cut file. What must hold is that a successful parse reports whole
// frames that are really present.
TEST(WavParse, EveryTruncationOfAValidFileIsHandled) {
    // The parts add up to 12 + 16 + 48 + 72 = 148 bytes, with the data starting at 84. A cut at 99
    // leaves 15 data bytes, of which one 8-byte frame may be reported.
    const Bytes full = Riff({Chunk("LIST", Data(7)), Chunk("fmt ", Extensible(3, 2, 44100, 32)),
                             Chunk("data", Data(64))});
    // The bound is inclusive, so both the empty file and the complete one are tried.
    for (size_t size = 0; size <= full.size(); ++size) {
        MemorySource source(Truncate(full, size));
        WavLayout layout;
        if (ParseWavFile(source, &layout) == WavError::kNone) {
            EXPECT_LE(layout.data_offset + layout.data_bytes, size);
            EXPECT_EQ(layout.data_bytes % 8, 0u);
        }
    }
}

// Leaves extensible, valid bits and channel mask at their defaults, so tests of extensible formats
// set them afterwards.
WavFormat MakeFormat(SampleKind kind, uint16_t channels, uint32_t rate, uint16_t bits) {
    WavFormat format;
    format.kind = kind;
    format.channels = channels;
    format.sample_rate = rate;
    format.bits_per_sample = bits;
    format.block_align = static_cast<uint16_t>(channels * bits / 8);
    return format;
}

TEST(WavWrite, HeaderRoundTrip) {
    const WavFormat formats[] = {
        MakeFormat(SampleKind::kPcm, 1, 8000, 16),    MakeFormat(SampleKind::kPcm, 2, 44100, 16),
        MakeFormat(SampleKind::kFloat, 1, 22050, 32), MakeFormat(SampleKind::kFloat, 2, 192000, 32),
        MakeFormat(SampleKind::kPcm, 1, 11025, 8),
    };
    for (const WavFormat& format : formats) {
        // The odd frame counts matter for 8-bit mono, where 1, 3 and 4097 frames give an odd
        // number of bytes and need padding. Zero checks a header with no data behind it.
        for (uint64_t frames : {0u, 1u, 3u, 4097u}) {
            SCOPED_TRACE(testing::Message() << format.bits_per_sample << "-bit x" << format.channels
                                            << ", " << frames << " frames");
            const uint64_t data_bytes = frames * format.block_align;
            Bytes file = BuildWavHeader(format, data_bytes);
            ASSERT_FALSE(file.empty());
            const size_t header_size = file.size();
            for (uint64_t i = 0; i < data_bytes; ++i) file.push_back(uint8_t(i * 7));
            // The header builder returns no data and no padding; whoever writes the file adds the
            // pad byte after the samples.
            file.resize(file.size() + WavPadBytes(data_bytes));
            EXPECT_EQ(file.size() % 2, 0u);

            uint32_t riff_size;
            std::memcpy(&riff_size, file.data() + 4, 4);
            // The RIFF size leaves out its own 8-byte chunk header but includes the pad. One 8-bit
            // mono frame gives 44 + 1 + 1 = 46 bytes and a size of 38.
            EXPECT_EQ(riff_size, file.size() - 8);

            MemorySource source(file);
            WavLayout layout;
            ASSERT_EQ(ParseWavFile(source, &layout), WavError::kNone);
            EXPECT_EQ(layout.format.kind, format.kind);
            EXPECT_EQ(layout.format.channels, format.channels);
            EXPECT_EQ(layout.format.sample_rate, format.sample_rate);
            EXPECT_EQ(layout.format.bits_per_sample, format.bits_per_sample);
            EXPECT_FALSE(layout.format.extensible);
            EXPECT_EQ(layout.data_offset, header_size);
            EXPECT_EQ(layout.data_bytes, data_bytes);
        }
    }
}

TEST(WavWrite, FloatFilesCarryTag3AndAFactChunk) {
    // 80 bytes at 8 a frame are 10 frames, the count expected in the fact chunk.
    const Bytes header = BuildWavHeader(MakeFormat(SampleKind::kFloat, 2, 44100, 32), 8 * 10);
    ASSERT_EQ(header.size(), 58u);
    // Offset 20 is the start of the fmt body, after 12 bytes of RIFF header and 8 of chunk header.
    EXPECT_EQ(header[20], 3);
    // The 18-byte fmt body ends at 20 + 18 = 38, where the fact chunk begins; its value follows 8
    // bytes later, at 46.
    EXPECT_EQ(std::string(header.begin() + 38, header.begin() + 42), "fact");
    EXPECT_EQ(header[46], 10);
}

TEST(WavWrite, ExtensibleFormatsAreWrittenExtensible) {
    for (SampleKind kind : {SampleKind::kPcm, SampleKind::kFloat}) {
        WavFormat format = MakeFormat(kind, 2, 48000, kind == SampleKind::kFloat ? 32 : 16);
        format.extensible = true;
        format.valid_bits = format.bits_per_sample;
        format.channel_mask = 0x3;
        const uint64_t data_bytes = 5 * format.block_align;
        Bytes file = BuildWavHeader(format, data_bytes);
        ASSERT_FALSE(file.empty());
        // Zeros stand for the samples. Five frames are 20 or 40 bytes, both even, so no pad byte
        // is needed.
        file.resize(file.size() + data_bytes);
        MemorySource source(file);
        WavLayout layout;
        ASSERT_EQ(ParseWavFile(source, &layout), WavError::kNone);
        EXPECT_TRUE(layout.format.extensible);
        EXPECT_EQ(layout.format.kind, kind);
        EXPECT_EQ(layout.format.channel_mask, 0x3u);
        EXPECT_EQ(layout.format.valid_bits, format.bits_per_sample);
        EXPECT_EQ(layout.data_bytes, data_bytes);
    }
}

TEST(WavWrite, RefusesDataBeyondTheRiffLimit) {
    const WavFormat format = MakeFormat(SampleKind::kPcm, 2, 44100, 16);
    // The RIFF size is a 32-bit field that must also cover the headers, so data that fills it
    // alone is refused with an empty result. 0xFFFFFF00 leaves 255 bytes to spare, enough for this
    // header.
    EXPECT_TRUE(BuildWavHeader(format, 0xFFFFFFFFull).empty());
    EXPECT_FALSE(BuildWavHeader(format, 0xFFFFFF00ull).empty());
}

TEST(WavFormatBlock, ExtensibleRoundTrip) {
    WavFormat format = MakeFormat(SampleKind::kFloat, 2, 48000, 32);
    format.extensible = true;
    format.valid_bits = 32;
    format.channel_mask = 3;
    const Bytes block = MakeFormatBlock(format);
    // 18 bytes up to and including the extension size, then the 22-byte extension.
    ASSERT_EQ(block.size(), 40u);
    WavFormat parsed;
    ASSERT_EQ(ParseFormatBlock(block.data(), block.size(), &parsed), WavError::kNone);
    EXPECT_TRUE(parsed.extensible);
    EXPECT_EQ(parsed.kind, SampleKind::kFloat);
    EXPECT_EQ(parsed.channel_mask, 3u);
    EXPECT_EQ(parsed.valid_bits, 32);
}

}  // namespace
