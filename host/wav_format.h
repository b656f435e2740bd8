// The WAV file layout without any platform dependency: the sample format, parsing a file's
// header through a random-access byte source, and building the header of a file we write.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class SampleKind { kPcm, kFloat };

struct WavFormat {
    SampleKind kind = SampleKind::kPcm;
    uint16_t channels = 0;
    uint32_t sample_rate = 0;
    uint16_t bits_per_sample = 0;
    uint16_t block_align = 0;
    bool extensible = false;
    uint16_t valid_bits = 0;
    uint32_t channel_mask = 0;
};

enum class WavError {
    kNone,
    kNotRiffWave,
    kNoFormatChunk,
    kTruncatedFormatChunk,
    kUnsupportedFormat,
    kInconsistentFormat,
    kNoDataChunk,
    // A chunk the walk must pass claims more bytes than the file holds after its header.
    kChunkPastEnd,
    // An odd-sized chunk is not followed by its pad byte: the next chunk starts one byte early.
    kMissingPadByte,
};

// Random access to the bytes of a file (or of memory in tests).
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    virtual uint64_t Size() const = 0;
    // Reads up to `count` bytes at `offset`; returns how many were read (short at the end).
    virtual size_t ReadAt(uint64_t offset, void* destination, size_t count) = 0;
};

// A chunk as its header gives it.
struct WavChunk {
    char id[5] = {};
    uint64_t offset = 0;  // of the header
    uint32_t size = 0;
};

struct WavLayout {
    WavFormat format;
    uint64_t data_offset = 0;
    // Whole frames only, and never past the end of the file.
    uint64_t data_bytes = 0;
    // As the data chunk's header gives it: more than `data_bytes` when the file ends early or
    // the data ends inside a frame.
    uint32_t declared_data_bytes = 0;
    uint64_t file_size = 0;
    // The chunk that kChunkPastEnd or kMissingPadByte is about.
    WavChunk faulty_chunk;
};

// Walks the RIFF chunks and finds the format and the sample data; unknown chunks are skipped.
// A data chunk that claims more than the file holds, or ends inside a frame, is read to its last
// whole frame (DescribeDataShortfall says so); any other chunk that runs past the end of the
// file before both are found is an error.
WavError ParseWavFile(ByteSource& source, WavLayout* layout);

// The error in a sentence; for kChunkPastEnd and kMissingPadByte it names the chunk, where it is
// and what is wrong with its size.
std::string DescribeWavError(WavError error, const WavLayout& layout);

// Empty when the data chunk is whole; otherwise both sizes and what is read, in a sentence.
std::string DescribeDataShortfall(const WavLayout& layout);

// Reads a WAVEFORMATEX or WAVEFORMATEXTENSIBLE block (a fmt chunk body or a media type's format
// block). Accepts 8/16/24/32-bit PCM and 32/64-bit float, with a block align that matches.
WavError ParseFormatBlock(const uint8_t* bytes, size_t size, WavFormat* format);

// The format as an in-memory WAVEFORMATEX (18 bytes) or WAVEFORMATEXTENSIBLE (40 bytes).
std::vector<uint8_t> MakeFormatBlock(const WavFormat& format);

// The header of a file we write: tag 1 for PCM, tag 3 with a fact chunk for float (the
// extensible block with its mask when the format is extensible), then the
// data chunk's header. Its length does not depend on `data_bytes`. Empty when the data does not
// fit a RIFF file's 32-bit sizes.
std::vector<uint8_t> BuildWavHeader(const WavFormat& format, uint64_t data_bytes);

// RIFF chunks are word-aligned: an odd-length data chunk is followed by one pad byte.
inline size_t WavPadBytes(uint64_t data_bytes) { return static_cast<size_t>(data_bytes & 1); }
