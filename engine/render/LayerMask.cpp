/*
 * Translates between layer names and numbers through one table shared by the whole process, and
 * builds bit masks from names. The table is filled with the built-in names on first use, and a
 * rename or reset shows in the next lookup.
 */
#include "engine/render/LayerMask.h"

#include <array>

namespace engine {

namespace {
constexpr int32_t kLayers = 32;

std::array<std::string, kLayers> BuiltIn() {
    std::array<std::string, kLayers> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, kLayers>& Names() {
    static std::array<std::string, kLayers> names = BuiltIn();
    return names;
}
}  // namespace

int32_t LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    // When two layers carry the same name, the lower number wins.
    for (int32_t layer = 0; layer < kLayers; ++layer)
        if (Names()[layer] == name) return layer;
    return -1;
}

std::string LayerMask::LayerToName(int32_t layer) {
    return layer >= 0 && layer < kLayers ? Names()[layer] : std::string();
}

int32_t LayerMask::GetMask(const std::vector<std::string>& names) {
    uint32_t mask = 0;
    for (const std::string& name : names) {
        const int32_t layer = NameToLayer(name);
        // The shift is unsigned so that layer 31 can use the top bit. "Default" and "UI" give 1 |
        // 32 = 33.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int32_t>(mask);
}

void LayerMask::SetLayerName(int32_t layer, std::string name) {
    if (layer >= 0 && layer < kLayers) Names()[layer] = std::move(name);
}

void LayerMask::Reset() { Names() = BuiltIn(); }

}  // namespace engine
