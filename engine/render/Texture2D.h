#pragma once

#include "engine/runtime/Color.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct ImageSize {
    int32_t width = 0;
    int32_t height = 0;
};

// The pixel size written in a PNG or JPEG header; nothing for any other data or a broken header.
std::optional<ImageSize> ReadImageSize(std::span<const uint8_t> encoded);

// A texture held as data: its size and the encoded image it came from. Nothing is decoded to pixels;
// a texture made readable by code holds its pixels as well.
class Texture2D {
public:
    Texture2D() = default;
    Texture2D(int32_t width, int32_t height) : width_(width), height_(height) {}

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

    std::string name;

    // Takes a PNG or JPEG image: keeps the bytes and reads the size. Returns false and leaves the
    // texture as it was when the data is neither.
    bool LoadImage(std::vector<uint8_t> encoded);

    bool isReadable() const { return !pixels_.empty(); }
    // width x height pixels, row by row from the bottom; any other count leaves the texture as it was
    // and returns false.
    bool SetPixels(std::vector<Color> pixels);
    // The pixel at (x, y), clamped to the texture; only for a readable texture (else clear).
    Color GetPixel(int32_t x, int32_t y) const;
    // Writes one pixel in place; false (and nothing written) outside the texture or when it is not
    // readable.
    bool SetPixel(int32_t x, int32_t y, const Color& color);

private:
    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<uint8_t> bytes_;
    std::vector<Color> pixels_;
};

}  // namespace engine
