/*
 * Turns a multiplier into its level, label text and material, with the level limits kept in one
 * function.
 */
#include "slot/games/Corvellin/MultiplierLevel.h"

#include <charconv>
#include <cmath>

namespace Korvane::Slot::Corvellin {

namespace {

std::string SizeText(float size) {
    // Whole sizes print without decimals: 60 gives "60", where to_string on the float would give
    // "60.000000". A size of 12.5 goes through to_chars and gives "12.5".
    if (std::floor(size) == size) return std::to_string(static_cast<int64_t>(size));
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof(text), size);
    return error == std::errc() ? std::string(text, end) : std::to_string(size);
}

}  // namespace

// Zero and negative values also fall in level 1.
int32_t MultiplierLevel(int32_t multiplier) { return multiplier <= 10 ? 1 : multiplier <= 30 ? 2 : 3; }

std::string MultiplierText(int32_t multiplier, float xFontSize) {
    return std::to_string(multiplier) + "<size=" + SizeText(xFontSize) + ">x";
}

std::shared_ptr<engine::Material> LevelMaterial(int32_t multiplier, const std::shared_ptr<engine::Material>& lv1,
                                                const std::shared_ptr<engine::Material>& lv2,
                                                const std::shared_ptr<engine::Material>& lv3) {
    switch (MultiplierLevel(multiplier)) {
        case 1: return lv1;
        case 2: return lv2;
        // Level 3 is the one value left for the default.
        default: return lv3;
    }
}

}  // namespace Korvane::Slot::Corvellin
