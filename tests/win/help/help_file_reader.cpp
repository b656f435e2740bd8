/*
 * Reads a help file whole into memory and picks out its title, its internal directory and the
 * title of each topic by offset. Load checks the header, then fills the members in a fixed order:
 * the directory, which lets InternalFile find the others by name, then |SYSTEM, then |TOPIC.
 * ContextTitles later joins the numeric ids of |CTXOMAP to the topic offsets gathered during Load.
 * Parsing stops at the first check that fails, and Load then returns false with the members
 * perhaps partly filled.
 */
#include "help_file_reader.h"

#include <cstdio>
#include <algorithm>
#include <cstring>

namespace corvane::test {
namespace {

constexpr std::uint32_t kFileMagic = 0x00035F3F;
// Bytes in front of an internal file's content; the content's size stands at byte 4 of them.
constexpr std::uint32_t kFileHeader = 9;
constexpr std::uint32_t kTreeHeader = 38;
constexpr std::uint32_t kBlockHeader = 12;
// The size of a |TOPIC block as stored. Its 12-byte header leaves 4084 bytes of data.
constexpr std::uint32_t kTopicBlock = 4096;
constexpr std::uint32_t kTopicLink = 21;

// Copies instead of casting the pointer, since fields that follow names of varying length can lie
// at odd addresses. The caller makes sure that sizeof(T) bytes are there.
template <class T>
T Read(const std::uint8_t* p) {
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

}  // namespace

// Starts from an empty reader, so a second Load does not mix two files.
bool HelpFileReader::Load(const std::wstring& path) {
    *this = HelpFileReader{};
    FILE* file = _wfopen(path.c_str(), L"rb");
    if (file == nullptr) return false;
    std::uint8_t chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        bytes_.insert(bytes_.end(), chunk, chunk + got);
    }
    std::fclose(file);
    if (bytes_.size() < 16 || Read<std::uint32_t>(bytes_.data()) != kFileMagic) return false;
    // The header holds the file's own length, so a file cut short or with bytes added is refused.
    if (Read<std::uint32_t>(bytes_.data() + 12) != bytes_.size()) return false;
    // The order matters: ReadSystem refuses a |SYSTEM shorter than 12 bytes, and ReadTopics relies
    // on that when it reads the flags at byte 10.
    return ReadDirectory(Read<std::uint32_t>(bytes_.data() + 4)) && ReadSystem() && ReadTopics();
}

// Walks the directory's leaf pages from the first one along their NextPage links.
bool HelpFileReader::ReadDirectory(std::uint32_t start) {
    if (start + kFileHeader + kTreeHeader > bytes_.size()) return false;
    const std::uint8_t* tree = bytes_.data() + start + kFileHeader;
    const auto pageSize = Read<std::uint16_t>(tree + 4);
    const auto levels = Read<std::int16_t>(tree + 32);
    const std::uint8_t* pages = tree + kTreeHeader;
    auto page = Read<std::int16_t>(tree + 26);
    // Goes down from the root by the first child of each index page. With three levels it steps
    // twice; with one the root is already a leaf.
    for (int level = 1; level < levels; ++level)
        page = Read<std::int16_t>(pages + page * pageSize + 4);
    while (page >= 0) {
        const std::uint8_t* leaf = pages + page * pageSize;
        if (leaf + pageSize > bytes_.data() + bytes_.size()) return false;
        const auto entries = Read<std::int16_t>(leaf + 2);
        const std::uint8_t* entry = leaf + 8;
        for (int i = 0; i < entries; ++i) {
            // An entry is a name closed by a NUL and a 4-byte offset: "|TOPIC" takes 7 + 4 = 11
            // bytes.
            const std::string name(reinterpret_cast<const char*>(entry));
            entry += name.size() + 1;
            names_.push_back(name);
            offsets_[name] = Read<std::uint32_t>(entry);
            entry += 4;
        }
        page = Read<std::int16_t>(leaf + 6);
    }
    return true;
}

// Points into `bytes_`, so the result is good until the next Load. Null means an unknown name or
// content that does not fit in the file; `size` counts only when the result is not null.
const std::uint8_t* HelpFileReader::InternalFile(const std::string& name,
                                                 std::uint32_t* size) const {
    const auto found = offsets_.find(name);
    if (found == offsets_.end() || found->second + kFileHeader > bytes_.size()) return nullptr;
    *size = Read<std::uint32_t>(bytes_.data() + found->second + 4);
    if (found->second + kFileHeader + *size > bytes_.size()) return nullptr;
    return bytes_.data() + found->second + kFileHeader;
}

bool HelpFileReader::ReadSystem() {
    std::uint32_t size = 0;
    const std::uint8_t* system = InternalFile("|SYSTEM", &size);
    if (system == nullptr || size < 12 || Read<std::uint16_t>(system) != 0x036C) return false;
    for (std::uint32_t at = 12; at + 4 <= size;) {
        const auto type = Read<std::uint16_t>(system + at);
        const auto length = Read<std::uint16_t>(system + at + 2);
        if (type == 1 && length > 0) title_.assign(reinterpret_cast<const char*>(system + at + 4));
        // Steps over the 4-byte record head and the data, so types not used here are skipped: a
        // length of 20 moves on by 24, a length of 0 by 4.
        at += 4 + length;
    }
    return true;
}

// Expands one topic block: a flag byte governs the next eight items, a clear bit copies a
// byte, a set bit a 16-bit (position, length) reference into what was already written.
std::vector<std::uint8_t> ExpandLz77(const std::uint8_t* in, std::uint32_t size) {
    std::vector<std::uint8_t> out;
    for (std::uint32_t at = 0; at < size;) {
        const std::uint8_t flags = in[at++];
        for (int bit = 0; bit < 8 && at < size; ++bit) {
            if (!(flags & (1 << bit))) {
                out.push_back(in[at++]);
                continue;
            }
            if (at + 2 > size) break;
            const auto word = Read<std::uint16_t>(in + at);
            at += 2;
            // The low 12 bits hold the distance less 1, the top 4 the length less 3: 0x2003 goes
            // back 4 bytes and copies 5. Distances thus run from 1 to 4096 and lengths from 3 to
            // 18.
            const std::size_t back = (word & 0x0FFF) + 1;
            const std::size_t length = (word >> 12) + 3;
            // A reference to before the start of the output ends the expansion with what has been
            // written so far.
            if (back > out.size()) return out;
            // Byte by byte, because the source may overlap what is being written: back 1 with
            // length 5 repeats the last byte five times.
            for (std::size_t i = 0; i < length; ++i) out.push_back(out[out.size() - back]);
        }
    }
    return out;
}

// Follows the topic links from the first one, counting the characters of display records
// within each block, which is how a TOPICOFFSET finds its place.
bool HelpFileReader::ReadTopics() {
    std::uint32_t size = 0;
    const std::uint8_t* topic = InternalFile("|TOPIC", &size);
    std::uint32_t systemSize = 0;
    const std::uint8_t* system = InternalFile("|SYSTEM", &systemSize);
    if (topic == nullptr || system == nullptr) return false;
    const bool compressed = (Read<std::uint16_t>(system + 10) & (4 | 8)) != 0;
    // Link positions count expanded bytes, with this many to a block however few a block really
    // holds.
    const std::uint32_t decompressed = compressed ? 0x4000 : kTopicBlock - kBlockHeader;
    std::vector<std::vector<std::uint8_t>> blocks;
    for (std::uint32_t at = 0; at < size; at += kTopicBlock) {
        const std::uint32_t length = std::min(kTopicBlock, size - at) - kBlockHeader;
        const std::uint8_t* data = topic + at + kBlockHeader;
        blocks.push_back(compressed ? ExpandLz77(data, length)
                                    : std::vector<std::uint8_t>(data, data + length));
    }
    std::int32_t position = kBlockHeader;
    std::uint32_t block = 0, characters = 0;
    // A position of 0 or below ends the chain; the guard ends one that runs in a circle.
    for (int guard = 0; position > 0 && guard < 100000; ++guard) {
        // Positions start at 12. Uncompressed, 4096 is (4096 - 12) / 4084 = block 1, offset 0;
        // compressed, the same position is still block 0, offset 4084.
        const std::uint32_t linkBlock = (position - kBlockHeader) / decompressed;
        const std::uint32_t at = (position - kBlockHeader) % decompressed;
        if (linkBlock >= blocks.size() || at + kTopicLink > blocks[linkBlock].size()) return false;
        const std::uint8_t* link = blocks[linkBlock].data() + at;
        if (linkBlock != block) block = linkBlock, characters = 0;
        const auto blockSize = Read<std::uint32_t>(link);
        const auto data2 = Read<std::uint32_t>(link + 4);
        const auto next = Read<std::int32_t>(link + 12);
        const auto data1 = Read<std::uint32_t>(link + 16);
        const std::uint8_t type = link[20];
        if (at + blockSize > blocks[linkBlock].size() || data1 > blockSize) return false;
        if (type == 2 && data2 > 0) {
            // The key is the block times 32768 plus the characters counted before this record:
            // block 2 after 100 characters gives 65636. The topic's own text is counted
            // afterwards, so the key marks its start.
            topics_[block * 32768 + characters] =
                std::string(reinterpret_cast<const char*>(link + data1), data2 - 1);
        } else if (type == 0x20) {
            characters += data2;
        }
        position = next;
    }
    return true;
}

std::map<std::uint32_t, std::string> HelpFileReader::ContextTitles() const {
    std::map<std::uint32_t, std::string> titles;
    std::uint32_t size = 0;
    const std::uint8_t* map = InternalFile("|CTXOMAP", &size);
    if (map == nullptr || size < 2) return titles;
    const auto entries = Read<std::uint16_t>(map);
    // Entries are 8 bytes, an id and an offset, after the 2-byte count: entry 1 lies at bytes 10
    // to 17. The second condition stops at the end of the data if the count promises more.
    for (std::uint32_t i = 0; i < entries && 2 + 8 * (i + 1) <= size; ++i) {
        const auto id = Read<std::uint32_t>(map + 2 + 8 * i);
        const auto offset = Read<std::uint32_t>(map + 6 + 8 * i);
        const auto found = topics_.find(offset);
        // An id whose offset is no known topic start stays in the result with an empty title, so a
        // caller can tell it from an id that is not mapped.
        titles[id] = found == topics_.end() ? std::string() : found->second;
    }
    return titles;
}

}  // namespace corvane::test
