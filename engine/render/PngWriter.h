#pragma once

#include "engine/runtime/Color.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Writes 32-bit RGBA PNG images (8 bits a channel, alpha kept as it is).
class PngWriter {
public:
    // width x height pixels, row by row from the bottom as textures hold them. The PNG bytes, or
    // none when the count does not match the size.
    static std::vector<uint8_t> Encode(int32_t width, int32_t height, const std::vector<Color>& pixels);
    // Replaces the file; the reason when it cannot be written, else empty.
    static std::string Write(const std::filesystem::path& file, int32_t width, int32_t height,
                             const std::vector<Color>& pixels);
};

}  // namespace engine
