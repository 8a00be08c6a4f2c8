#pragma once

#include "engine/object/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane::Slot::Drosmere {

// The multiplier art of the three wilds: labels per multiplier, boxes per multiplier band, each
// by wild id - 1.
class SymbolMultiplierContainer : public engine::Behaviour {
public:
    using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

    Sprites x1 = Sprites(3), x2 = Sprites(3), x4 = Sprites(3), x8 = Sprites(3), x16 = Sprites(3), x32 = Sprites(3);
    Sprites Box01 = Sprites(3), Box02 = Sprites(3), Box03 = Sprites(3);
    std::vector<std::shared_ptr<engine::Material>> materials;

    SymbolMultiplierContainer() = default;
    SymbolMultiplierContainer(const SymbolMultiplierContainer&) = default;

    // Null for a multiplier no wild carries or a wild that is none of the three.
    std::shared_ptr<engine::Sprite> GetSprite(int32_t wild, int32_t multiplier) const;
    std::shared_ptr<engine::Sprite> GetBoxSprite(int32_t wild, int32_t multiplier) const;
    std::shared_ptr<engine::Material> GetMaterial(int32_t wild) const;
};

}  // namespace Korvane::Slot::Drosmere
