/*
 * Looks up the art for a multiplier wild: the multiplier picks a sprite list and the wild id, less
 * one, picks the entry. Labels have a list for each multiplier, while boxes share one per band. A
 * pair outside the known values ends in null, which callers must accept.
 */
#include "slot/games/Drosmere/SymbolMultiplierContainer.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/IndexRange.h"
#include "slot/games/Drosmere/FeatureProxy_Drosmere.h"

namespace Korvane::Slot::Drosmere {

namespace {

// The id test keeps wild - 1 from going below 0, and the range test covers a list that holds fewer
// than three entries.
std::shared_ptr<engine::Sprite> Entry(const SymbolMultiplierContainer::Sprites& sprites, int32_t wild) {
    return FeatureProxy_Drosmere::IsWild(wild) && InRange(sprites, wild - 1) ? sprites[Index(wild - 1)] : nullptr;
}

}  // namespace

std::shared_ptr<engine::Sprite> SymbolMultiplierContainer::GetSprite(int32_t wild, int32_t multiplier) const {
    switch (multiplier) {
        case 1: return Entry(x1, wild);
        case 2: return Entry(x2, wild);
        case 4: return Entry(x4, wild);
        case 8: return Entry(x8, wild);
        case 16: return Entry(x16, wild);
        case 32: return Entry(x32, wild);
        default: return nullptr;
    }
}

// Bands are 1 to 4, 8 to 16, and 32: wild 2 at 16 gets Box02 entry 1, wild 2 at 32 gets Box03
// entry 1.
std::shared_ptr<engine::Sprite> SymbolMultiplierContainer::GetBoxSprite(int32_t wild, int32_t multiplier) const {
    switch (multiplier) {
        case 1:
        case 2:
        case 4: return Entry(Box01, wild);
        case 8:
        case 16: return Entry(Box02, wild);
        case 32: return Entry(Box03, wild);
        default: return nullptr;
    }
}

// The list starts empty, so the result is null until materials are filled in.
std::shared_ptr<engine::Material> SymbolMultiplierContainer::GetMaterial(int32_t wild) const {
    return FeatureProxy_Drosmere::IsWild(wild) && InRange(materials, wild - 1) ? materials[Index(wild - 1)] : nullptr;
}

}  // namespace Korvane::Slot::Drosmere

ENGINE_TYPE(Korvane::Slot::Drosmere::SymbolMultiplierContainer, "Korvane.Slot.Drosmere.SymbolMultiplierContainer") {
    using Korvane::Slot::Drosmere::SymbolMultiplierContainer;
    type.Base<engine::Behaviour>()
        .Field("x1", &SymbolMultiplierContainer::x1)
        .Field("x2", &SymbolMultiplierContainer::x2)
        .Field("x4", &SymbolMultiplierContainer::x4)
        .Field("x8", &SymbolMultiplierContainer::x8)
        .Field("x16", &SymbolMultiplierContainer::x16)
        .Field("x32", &SymbolMultiplierContainer::x32)
        .Field("Box01", &SymbolMultiplierContainer::Box01)
        .Field("Box02", &SymbolMultiplierContainer::Box02)
        .Field("Box03", &SymbolMultiplierContainer::Box03)
        .Field("materials", &SymbolMultiplierContainer::materials);
}
