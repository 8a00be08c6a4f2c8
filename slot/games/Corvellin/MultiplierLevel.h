#pragma once

#include "engine/render/Material.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvane::Slot::Corvellin {

// A multiplier's level picks its look and sound: up to 10, 11 to 30, 31 and above.
int32_t MultiplierLevel(int32_t multiplier);

// The multiplier with its x drawn at `xFontSize`: "5<size=60>x".
std::string MultiplierText(int32_t multiplier, float xFontSize);

// The material of the multiplier's level.
std::shared_ptr<engine::Material> LevelMaterial(int32_t multiplier, const std::shared_ptr<engine::Material>& lv1,
                                                const std::shared_ptr<engine::Material>& lv2,
                                                const std::shared_ptr<engine::Material>& lv3);

}  // namespace Korvane::Slot::Corvellin
