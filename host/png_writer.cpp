#include "png_writer.h"

#include <algorithm>
#include <array>

#include "pending_file.h"

namespace {

// A stored block gives its length in 16 bits, which sets this limit.
constexpr std::size_t kStoredBlockMax = 65535;

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    // Built on the first call and reused by later ones.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(const std::vector<std::uint8_t>& data) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::uint8_t byte : data) {
        // Reducing after every byte keeps both sums below 65521, so each fits its 16-bit half of
        // the result. A single byte of 1 gives a = 2, b = 2 and the result 0x00020002.
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void PutBigEndian(std::vector<std::uint8_t>* out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out->push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(std::vector<std::uint8_t>* out, const char type[4],
              const std::vector<std::uint8_t>& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The CRC leaves out the length field, so its start is noted after that is written. It is an
    // offset because the inserts may reallocate the buffer and leave a pointer dangling.
    const std::size_t typeAt = out->size();
    out->insert(out->end(), type, type + 4);
    out->insert(out->end(), data.begin(), data.end());
    PutBigEndian(out, Crc32(out->data() + typeAt, out->size() - typeAt));
}

// The zlib stream of `raw` in stored deflate blocks.
std::vector<std::uint8_t> StoredZlib(const std::vector<std::uint8_t>& raw) {
    std::vector<std::uint8_t> out = {0x78, 0x01};
    std::size_t at = 0;
    // Runs at least once, so empty input still gets a final block of length 0. 70000 bytes become
    // a block of 65535 with flag 0 and one of 4465 with flag 1.
    do {
        const std::size_t length = std::min(kStoredBlockMax, raw.size() - at);
        const bool last = at + length == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<std::uint8_t>(length));
        out.push_back(static_cast<std::uint8_t>(length >> 8));
        // The format wants the length repeated as its one's complement: 4465 is stored as 71 11,
        // followed by 8E EE.
        out.push_back(static_cast<std::uint8_t>(~length));
        out.push_back(static_cast<std::uint8_t>(~length >> 8));
        out.insert(out.end(), raw.begin() + at, raw.begin() + at + length);
        at += length;
    } while (at < raw.size());
    PutBigEndian(&out, Adler32(raw));
    return out;
}

std::vector<std::uint8_t> EncodePng(int width, int height,
                                    const std::vector<std::uint32_t>& pixels) {
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(height) * (1 + 3 * static_cast<std::size_t>(width)));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = pixels[static_cast<std::size_t>(y) * width + x];
            raw.push_back(static_cast<std::uint8_t>(pixel >> 16));
            raw.push_back(static_cast<std::uint8_t>(pixel >> 8));
            raw.push_back(static_cast<std::uint8_t>(pixel));
        }
    }
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBigEndian(&header, static_cast<std::uint32_t>(width));
    PutBigEndian(&header, static_cast<std::uint32_t>(height));
    // 8 bits per channel, RGB, deflate, no filtering beyond filter type 0, no interlace.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    PutChunk(&png, "IHDR", header);
    PutChunk(&png, "IDAT", StoredZlib(raw));
    PutChunk(&png, "IEND", {});
    return png;
}

}  // namespace

HRESULT WritePng(const std::wstring& path, int width, int height,
                 const std::vector<std::uint32_t>& pixels) {
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return E_INVALIDARG;
    }
    const std::vector<std::uint8_t> png = EncodePng(width, height, pixels);
    PendingFile file;
    HRESULT hr = file.Create(path);
    if (SUCCEEDED(hr)) hr = file.file().WriteAt(0, png.data(), png.size());
    return SUCCEEDED(hr) ? KeepTogether({&file}) : hr;
}
