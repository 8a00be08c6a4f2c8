#pragma once

#include "engine/object/Component.h"
#include "engine/runtime/Color.h"

#include <cstdint>
#include <string>

namespace engine {

// A text drawn as a mesh in the world, held as its text and colour.
class TextMesh : public Component {
public:
    TextMesh() = default;
    TextMesh(const TextMesh&) = default;

    std::string text;
    Color color = Color::white();
    float characterSize = 1.0f;
    // In points; 0 is the font's own size.
    int32_t fontSize = 0;
};

}  // namespace engine
