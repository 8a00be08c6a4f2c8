#pragma once

#include "engine/runtime/Color.h"
#include "engine/runtime/Vector.h"

#include <array>
#include <vector>

namespace engine {

// One character of a label's mesh: its quad (0 bottom-left, 1 top-left, 2 top-right, 3
// bottom-right) and their colours. Spaces and line breaks are characters that are not visible.
struct TextCharacterInfo {
    char32_t character = 0;
    bool isVisible = false;
    float baseLine = 0;
    std::array<Vector3, 4> vertices{};
    std::array<Color32, 4> colors{};
};

// The mesh a label draws, as laid out by its last rebuild and then changed by its effects; the
// bounds are those of the visible characters as laid out.
struct TextInfo {
    std::vector<TextCharacterInfo> characterInfo;
    Vector2 boundsMin;
    Vector2 boundsMax;

    int characterCount() const { return static_cast<int>(characterInfo.size()); }
};

// The colours of a label's four corners.
struct VertexGradient {
    Color topLeft = Color::white();
    Color topRight = Color::white();
    Color bottomLeft = Color::white();
    Color bottomRight = Color::white();
};

}  // namespace engine
