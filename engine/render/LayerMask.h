#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The project's 32 object layers by name, and the masks of cameras built from them. Layers 0, 1,
// 2, 4 and 5 carry the built-in names; the project names the others.
class LayerMask {
public:
    // -1 for a name no layer carries.
    static int32_t NameToLayer(std::string_view name);
    // "" for a layer without a name or out of range.
    static std::string LayerToName(int32_t layer);
    // The bits of the named layers; names no layer carries add nothing.
    static int32_t GetMask(const std::vector<std::string>& names);
    // Names a layer (8 to 31 in a project); an empty name clears it.
    static void SetLayerName(int32_t layer, std::string name);
    // Back to the built-in names alone (tests).
    static void Reset();
};

}  // namespace engine
