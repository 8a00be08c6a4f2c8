#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A font asset held by name with its size metrics; nothing is rasterised.
class Font {
public:
    Font() = default;
    Font(std::string fontName, int32_t size, float height)
        : name(std::move(fontName)), fontSize(size), lineHeight(height) {}

    // {"name": "Roboto", "fontSize": 24, "lineHeight": 28}; lineHeight defaults to 1.2 × fontSize.
    // Throws AnimationAssetError naming the file and the place.
    static std::shared_ptr<Font> FromJson(std::string_view text, const std::string& fileName);

    std::string name;
    int32_t fontSize = 16;
    float lineHeight = 19;
};

}  // namespace engine
