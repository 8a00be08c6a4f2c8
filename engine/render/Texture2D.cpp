/*
 * Reads image dimensions straight from PNG or JPEG header bytes and keeps a texture's size,
 * encoded bytes and optional pixels. LoadImage goes through ReadImageSize, which tries PNG first
 * and JPEG second, and changes no member unless one of them yields a size. SetPixels makes the
 * texture readable; GetPixel and SetPixel then index the same row-major array. Pixel writes do not
 * touch the stored encoded bytes.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <array>
#include <limits>

namespace engine {

namespace {

uint32_t ReadBigEndian32(std::span<const uint8_t> b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | uint32_t{b[at + 3]};
}

uint32_t ReadBigEndian16(std::span<const uint8_t> b, size_t at) { return (uint32_t{b[at]} << 8) | uint32_t{b[at + 1]}; }

// Refuses zero and anything above the int32_t maximum, so the casts cannot turn a header's value
// negative.
std::optional<ImageSize> Sized(uint32_t width, uint32_t height) {
    constexpr uint32_t kMax = std::numeric_limits<int32_t>::max();
    if (width == 0 || height == 0 || width > kMax || height > kMax) return std::nullopt;
    return ImageSize{static_cast<int32_t>(width), static_cast<int32_t>(height)};
}

std::optional<ImageSize> PngSize(std::span<const uint8_t> b) {
    static constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Signature, then the IHDR chunk: length, type, width, height.
    if (b.size() < 24) return std::nullopt;
    for (size_t i = 0; i < kSignature.size(); ++i)
        if (b[i] != kSignature[i]) return std::nullopt;
    if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return std::nullopt;
    return Sized(ReadBigEndian32(b, 16), ReadBigEndian32(b, 20));
}

bool IsStartOfFrame(uint8_t marker) {
    // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<ImageSize> JpegSize(std::span<const uint8_t> b) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
    size_t at = 2;
    while (at < b.size()) {
        if (b[at] != 0xFF) return std::nullopt;
        while (at < b.size() && b[at] == 0xFF) ++at;  // fill bytes
        if (at >= b.size()) return std::nullopt;
        const uint8_t marker = b[at++];
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length field
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;           // image data before any frame
        if (at + 2 > b.size()) return std::nullopt;
        const uint32_t length = ReadBigEndian16(b, at);
        // The length counts its own two bytes, so a value below 2 is malformed, and adding it to
        // `at` lands on the next marker: a length of 16 read at offset 4 leads to 20.
        if (length < 2 || at + length > b.size()) return std::nullopt;
        if (IsStartOfFrame(marker)) {
            // Seven bytes hold the length (2), precision (1), height (2) and width (2) read below.
            if (length < 7) return std::nullopt;
            // Length, precision, height, width.
            return Sized(ReadBigEndian16(b, at + 5), ReadBigEndian16(b, at + 3));
        }
        at += length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageSize> ReadImageSize(std::span<const uint8_t> encoded) {
    if (auto size = PngSize(encoded)) return size;
    return JpegSize(encoded);
}

bool Texture2D::LoadImage(std::vector<uint8_t> encoded) {
    const auto size = ReadImageSize(encoded);
    if (!size) return false;
    width_ = size->width;
    height_ = size->height;
    bytes_ = std::move(encoded);
    // Old pixels belong to the old size. Clearing them keeps the count either zero or width x
    // height, which the index arithmetic in GetPixel and SetPixel relies on.
    pixels_.clear();
    return true;
}

bool Texture2D::SetPixels(std::vector<Color> pixels) {
    if (width_ <= 0 || height_ <= 0 || pixels.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_))
        return false;
    pixels_ = std::move(pixels);
    return true;
}

Color Texture2D::GetPixel(int32_t x, int32_t y) const {
    if (pixels_.empty()) return Color{0, 0, 0, 0};
    // Non-empty pixels imply a width and height of at least 1, so the clamp's upper bound is never
    // below its lower one.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

bool Texture2D::SetPixel(int32_t x, int32_t y, const Color& color) {
    if (pixels_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = color;
    return true;
}

}  // namespace engine
