/*
 * Encode turns float colors into a complete PNG in memory, and Write puts those bytes into a file.
 * The pixels become filtered rows, the rows one zlib stream, and Chunk frames that stream between
 * the header and end chunks. An empty result is the sign of failure that Write turns into a
 * message.
 */
#include "engine/render/PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

// Most significant byte first, as PNG requires: 258 becomes 0, 0, 1, 2.
void PutUInt32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void Chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
    PutUInt32(out, static_cast<uint32_t>(data.size()));
    // The checksum covers type and data but not the length, so the start is noted after the length
    // is written.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    PutUInt32(out, static_cast<uint32_t>(crc));
}

uint8_t Channel(float value) {
    // Written as a negation so that NaN also ends here and never reaches lround.
    if (!(value > 0)) return 0;
    if (value >= 1) return 255;
    // Rounds to nearest: 0.5 gives 127.5, stored as 128.
    return static_cast<uint8_t>(std::lround(value * 255));
}

}  // namespace

std::vector<uint8_t> PngWriter::Encode(int32_t width, int32_t height, const std::vector<Color>& pixels) {
    // The sign tests come first because a negative size would turn huge as size_t. Widening before
    // the product keeps it from overflowing int32_t.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        return {};
    // Rows from the top, each after its filter byte (none).
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(height) * (static_cast<size_t>(width) * 4 + 1));
    // PNG stores the top row first while the pixels start at the bottom, hence the downward loop.
    for (int32_t y = height - 1; y >= 0; --y) {
        raw.push_back(0);
        for (int32_t x = 0; x < width; ++x) {
            const Color& c = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
            raw.insert(raw.end(), {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)});
        }
    }
    // In: the room available, by zlib's worst case. Out: the bytes used, to which the buffer is
    // then cut.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_SPEED) != Z_OK)
        return {};
    packed.resize(packedSize);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    PutUInt32(header, static_cast<uint32_t>(width));
    PutUInt32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", packed);
    Chunk(png, "IEND", {});
    return png;
}

std::string PngWriter::Write(const std::filesystem::path& file, int32_t width, int32_t height,
                             const std::vector<Color>& pixels) {
    const std::vector<uint8_t> png = Encode(width, height, pixels);
    if (png.empty()) return "no image of " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot create " + file.string() + ": " + std::strerror(errno);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes buffered bytes, so a failure at that point is still seen by the test below.
    out.close();
    if (!out) return "cannot write " + file.string();
    return {};
}

}  // namespace engine
