#include "wav_format.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint16_t kTagPcm = 1;
constexpr uint16_t kTagFloat = 3;
constexpr uint16_t kTagExtensible = 0xFFFE;
constexpr size_t kPlainFormatSize = 16;
// The 16 common bytes plus a 16-bit count of the extra bytes; with 22 of those it becomes the
// 40-byte extensible form.
constexpr size_t kExFormatSize = 18;
constexpr size_t kExtensibleFormatSize = 40;
constexpr uint16_t kExtensibleExtraSize = 22;
constexpr size_t kChunkHeaderSize = 8;
constexpr size_t kRiffHeaderSize = 12;
// The sub-format GUIDs share everything but their first two bytes (the matching format tag).
constexpr uint8_t kSubFormatTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                        0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

uint32_t Read32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v));
    Put16(out, static_cast<uint16_t>(v >> 16));
}

// The parameter type admits only five-element arrays, which four-letter literals are with their
// terminator; the terminator is not written.
void PutId(std::vector<uint8_t>& out, const char (&id)[5]) { out.insert(out.end(), id, id + 4); }

bool IdIs(const void* p, const char (&id)[5]) { return std::memcmp(p, id, 4) == 0; }

// The bytes after `offset`, zero when the source is shorter.
uint64_t BytesAfter(uint64_t file_size, uint64_t offset) {
    return file_size > offset ? file_size - offset : 0;
}

bool KindFromTag(uint16_t tag, SampleKind* kind) {
    if (tag == kTagPcm) {
        *kind = SampleKind::kPcm;
        return true;
    }
    if (tag == kTagFloat) {
        *kind = SampleKind::kFloat;
        return true;
    }
    return false;
}

// Only whole-byte sizes pass, so the division by 8 in ReadCommonFields leaves no remainder.
bool BitsSupported(SampleKind kind, uint16_t bits) {
    if (kind == SampleKind::kFloat) return bits == 32 || bits == 64;
    return bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// The common fields; `format->kind` is already set.
WavError ReadCommonFields(const uint8_t* bytes, WavFormat* format) {
    // The byte rate at offset 8 is skipped; MakeFormatBlock works it out afresh when writing.
    format->channels = Read16(bytes + 2);
    format->sample_rate = Read32(bytes + 4);
    format->block_align = Read16(bytes + 12);
    format->bits_per_sample = Read16(bytes + 14);
    if (!BitsSupported(format->kind, format->bits_per_sample)) return WavError::kUnsupportedFormat;
    // Computed in 32 bits so that a large channel count cannot wrap. Six channels of 24 bits need
    // a block align of 18.
    const uint32_t frame_bytes = uint32_t{format->channels} * (format->bits_per_sample / 8);
    // Zero channels need their own test, because a block align of 0 would match them. Passing here
    // means block_align is not zero, and ParseWavFile divides by it.
    if (format->channels == 0 || format->sample_rate == 0 || frame_bytes != format->block_align) {
        return WavError::kInconsistentFormat;
    }
    return WavError::kNone;
}

WavError ReadExtensibleFields(const uint8_t* bytes, size_t size, WavFormat* format) {
    if (size < kExtensibleFormatSize) return WavError::kTruncatedFormatChunk;
    if (Read16(bytes + 16) < kExtensibleExtraSize) return WavError::kInconsistentFormat;
    const uint8_t* sub_format = bytes + 24;
    // The 16-byte GUID starts with an ordinary format tag, so once the other 14 bytes match, the
    // tag decides the kind as in a plain header.
    if (std::memcmp(sub_format + 2, kSubFormatTail, sizeof(kSubFormatTail)) != 0 ||
        !KindFromTag(Read16(sub_format), &format->kind)) {
        return WavError::kUnsupportedFormat;
    }
    format->extensible = true;
    format->valid_bits = Read16(bytes + 18);
    format->channel_mask = Read32(bytes + 20);
    return WavError::kNone;
}

bool ReadChunk(ByteSource& source, uint64_t offset, WavChunk* chunk) {
    uint8_t header[kChunkHeaderSize];
    if (source.ReadAt(offset, header, sizeof(header)) != sizeof(header)) return false;
    std::memcpy(chunk->id, header, 4);
    chunk->offset = offset;
    chunk->size = Read32(header + 4);
    return true;
}

// RIFF chunks are word-aligned: an odd-sized body is followed by a pad byte.
uint64_t NextChunkOffset(const WavChunk& chunk) {
    return chunk.offset + kChunkHeaderSize + chunk.size + (chunk.size & 1);
}

bool IsPrintable(char c) { return c >= 0x20 && c <= 0x7E; }

// Chunk ids are four printable ASCII characters.
bool LooksLikeChunkId(const char* id) { return std::all_of(id, id + 4, IsPrintable); }

// True when an odd-sized chunk's writer left out the pad byte: no chunk where the next one
// belongs, but one a byte earlier.
bool PadByteMissing(ByteSource& source, const WavChunk& chunk) {
    if ((chunk.size & 1) == 0) return false;
    WavChunk next, unpadded;
    const uint64_t next_offset = NextChunkOffset(chunk);
    return !(ReadChunk(source, next_offset, &next) && LooksLikeChunkId(next.id)) &&
           ReadChunk(source, next_offset - 1, &unpadded) && LooksLikeChunkId(unpadded.id);
}

WavError Fault(WavError error, const WavChunk& chunk, WavLayout* layout) {
    layout->faulty_chunk = chunk;
    return error;
}

// The chunk's id for a message, a non-printable byte shown as '?'.
std::string ChunkName(const WavChunk& chunk) {
    std::string name(chunk.id, 4);
    for (char& c : name) c = IsPrintable(c) ? c : '?';
    return "the '" + name + "' chunk (at byte " + std::to_string(chunk.offset) + ")";
}

std::string DescribeChunkFault(WavError error, const WavLayout& layout) {
    const WavChunk& chunk = layout.faulty_chunk;
    const uint64_t body = chunk.offset + kChunkHeaderSize;
    if (error == WavError::kMissingPadByte) {
        return ChunkName(chunk) + " has an odd size, " + std::to_string(chunk.size) +
               " bytes, but no pad byte after it: the next chunk starts at byte " +
               std::to_string(body + chunk.size) + ", not " + std::to_string(body + chunk.size + 1);
    }
    return ChunkName(chunk) + " claims " + std::to_string(chunk.size) + " bytes, but only " +
           std::to_string(BytesAfter(layout.file_size, body)) +
           " follow its header (the file ends at byte " + std::to_string(layout.file_size) + ")";
}

}  // namespace

std::string DescribeWavError(WavError error, const WavLayout& layout) {
    switch (error) {
        case WavError::kNone:
            return "no error";
        case WavError::kNotRiffWave:
            return "not a WAV file (no RIFF/WAVE header)";
        case WavError::kNoFormatChunk:
            return "not a WAV file (no fmt chunk)";
        case WavError::kTruncatedFormatChunk:
            return "truncated fmt chunk";
        case WavError::kUnsupportedFormat:
            return "unsupported sample format (only PCM and IEEE float WAV files are read)";
        case WavError::kInconsistentFormat:
            return "inconsistent fmt chunk (channels, rate or block align)";
        case WavError::kNoDataChunk:
            return "no data chunk";
        case WavError::kChunkPastEnd:
        case WavError::kMissingPadByte:
            return DescribeChunkFault(error, layout);
    }
    return "unknown error";
}

std::string DescribeDataShortfall(const WavLayout& layout) {
    const uint64_t declared = layout.declared_data_bytes;
    const uint64_t held = BytesAfter(layout.file_size, layout.data_offset);
    if (declared == layout.data_bytes) return {};
    const std::string reading = "; reading its " +
                                std::to_string(layout.data_bytes / layout.format.block_align) +
                                " whole frames (" + std::to_string(layout.data_bytes) + " bytes)";
    if (declared > held) {
        return "the data chunk claims " + std::to_string(declared) + " bytes but the file holds " +
               std::to_string(held) + " after its header" + reading;
    }
    return "the data chunk's " + std::to_string(declared) + " bytes end inside a frame (" +
           std::to_string(layout.format.block_align) + " bytes a frame)" + reading;
}

// The result is reset first, so no extensible fields survive from an earlier parse. The kind has
// to be known before ReadCommonFields, which checks the bit depth against it. After an error
// `format` may be partly filled.
WavError ParseFormatBlock(const uint8_t* bytes, size_t size, WavFormat* format) {
    if (size < kPlainFormatSize) return WavError::kTruncatedFormatChunk;
    *format = WavFormat{};
    const uint16_t tag = Read16(bytes);
    if (tag == kTagExtensible) {
        const WavError error = ReadExtensibleFields(bytes, size, format);
        if (error != WavError::kNone) return error;
    } else if (!KindFromTag(tag, &format->kind)) {
        return WavError::kUnsupportedFormat;
    }
    return ReadCommonFields(bytes, format);
}

WavError ParseWavFile(ByteSource& source, WavLayout* layout) {
    *layout = WavLayout{};
    const uint64_t file_size = source.Size();
    layout->file_size = file_size;
    uint8_t riff[kRiffHeaderSize];
    if (source.ReadAt(0, riff, sizeof(riff)) != sizeof(riff) || !IdIs(riff, "RIFF") ||
        !IdIs(riff + 8, "WAVE")) {
        return WavError::kNotRiffWave;
    }
    bool have_format = false;
    bool have_data = false;
    WavChunk chunk;
    // Every step advances by at least a chunk header, so the walk ends at the end of the file.
    for (uint64_t offset = kRiffHeaderSize; ReadChunk(source, offset, &chunk);
         offset = NextChunkOffset(chunk)) {
        const uint64_t body = chunk.offset + kChunkHeaderSize;
        const bool past_end = chunk.size > BytesAfter(file_size, body);
        if (!have_format && IdIs(chunk.id, "fmt ")) {
            if (past_end) return Fault(WavError::kChunkPastEnd, chunk, layout);
            uint8_t block[kExtensibleFormatSize] = {};
            const size_t size = std::min<size_t>(chunk.size, sizeof(block));
            if (source.ReadAt(body, block, size) != size) return WavError::kTruncatedFormatChunk;
            const WavError error = ParseFormatBlock(block, size, &layout->format);
            if (error != WavError::kNone) return error;
            have_format = true;
        } else if (!have_data && IdIs(chunk.id, "data")) {
            layout->data_offset = body;
            layout->declared_data_bytes = chunk.size;
            layout->data_bytes = std::min<uint64_t>(chunk.size, BytesAfter(file_size, body));
            have_data = true;
        }
        if (have_format && have_data) break;
        if (past_end) return Fault(WavError::kChunkPastEnd, chunk, layout);
        if (PadByteMissing(source, chunk)) return Fault(WavError::kMissingPadByte, chunk, layout);
    }
    if (!have_format) return WavError::kNoFormatChunk;
    if (!have_data) return WavError::kNoDataChunk;
    layout->data_bytes -= layout->data_bytes % layout->format.block_align;
    return WavError::kNone;
}

// Gives 18 bytes for a plain format and 40 for an extensible one. In the latter the real tag moves
// to the start of the sub-format GUID.
std::vector<uint8_t> MakeFormatBlock(const WavFormat& format) {
    std::vector<uint8_t> block;
    const uint16_t tag = format.kind == SampleKind::kFloat ? kTagFloat : kTagPcm;
    Put16(block, format.extensible ? kTagExtensible : tag);
    Put16(block, format.channels);
    Put32(block, format.sample_rate);
    Put32(block, format.sample_rate * format.block_align);
    Put16(block, format.block_align);
    Put16(block, format.bits_per_sample);
    if (!format.extensible) {
        Put16(block, 0);
        return block;
    }
    Put16(block, kExtensibleExtraSize);
    Put16(block, format.valid_bits);
    Put32(block, format.channel_mask);
    Put16(block, tag);
    block.insert(block.end(), std::begin(kSubFormatTail), std::end(kSubFormatTail));
    return block;
}

// The header's length depends on the format alone, not on `data_bytes`. WavFileWriter needs this:
// it reserves the space with a count of 0 and later overwrites it in place.
std::vector<uint8_t> BuildWavHeader(const WavFormat& format, uint64_t data_bytes) {
    const bool is_float = format.kind == SampleKind::kFloat;
    const size_t fmt_size = format.extensible ? kExtensibleFormatSize
                            : is_float        ? kExFormatSize
                                              : kPlainFormatSize;
    const size_t fact_size = is_float ? kChunkHeaderSize + 4 : 0;
    // Counts everything after the size field itself, padding included. For plain PCM that is 36
    // plus the data, so 352800 bytes give 352836.
    const uint64_t riff_size = 4 + kChunkHeaderSize + fmt_size + fact_size + kChunkHeaderSize +
                               data_bytes + WavPadBytes(data_bytes);
    // An empty result signals failure: the size no longer fits its 32-bit field, or a block align
    // of 0 would make the frame count below divide by zero.
    if (riff_size > UINT32_MAX || format.block_align == 0) return {};

    // A canonical input is written canonical (tag 1 or 3), an extensible one extensible, with
    // its channel mask and valid bits.
    std::vector<uint8_t> fmt = MakeFormatBlock(format);
    // Cuts the extra-size field off a plain PCM block, 18 bytes to 16; the other forms already
    // have their final size.
    fmt.resize(fmt_size);

    std::vector<uint8_t> header;
    PutId(header, "RIFF");
    Put32(header, static_cast<uint32_t>(riff_size));
    PutId(header, "WAVE");
    PutId(header, "fmt ");
    Put32(header, static_cast<uint32_t>(fmt.size()));
    header.insert(header.end(), fmt.begin(), fmt.end());
    if (is_float) {
        PutId(header, "fact");
        Put32(header, 4);
        // Counts frames, not single samples: 800 bytes of stereo 32-bit float are 100.
        Put32(header, static_cast<uint32_t>(data_bytes / format.block_align));
    }
    PutId(header, "data");
    // The pad byte is left out here, although the RIFF size includes it.
    Put32(header, static_cast<uint32_t>(data_bytes));
    return header;
}
