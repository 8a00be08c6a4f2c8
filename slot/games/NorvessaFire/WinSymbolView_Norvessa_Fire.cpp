/*
 * Extends a win cell's layer and order handling to a third picture in the middle. Each renderer is
 * optional, and a missing one is skipped.
 */
#include "slot/games/NorvessaFire/WinSymbolView_Norvessa_Fire.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot::Norvessa_Fire {

void WinSymbolView_Norvessa_Fire::SetLayer(const std::string& layerName) {
    for (engine::SpriteRenderer* renderer : {foreground.Get(), background.Get(), middleground.Get()})
        if (renderer) renderer->SetSortingLayerName(layerName);
}

// A cell takes three consecutive orders: 10 puts the pictures at 10, 11 and 12. Overlapping cells
// in one layer need bases at least 3 apart to keep their pictures from interleaving.
void WinSymbolView_Norvessa_Fire::SetSortingOrder(int32_t sortingOrder) {
    if (foreground) foreground->SetSortingOrder(sortingOrder + 2);
    if (middleground) middleground->SetSortingOrder(sortingOrder + 1);
    if (background) background->SetSortingOrder(sortingOrder);
}

void WinSymbolView_Norvessa_Fire::SetMiddleground(const std::shared_ptr<engine::Sprite>& sprite) {
    if (middleground) middleground->SetSprite(sprite);
}

}  // namespace Korvane::Slot::Norvessa_Fire

ENGINE_TYPE(Korvane::Slot::Norvessa_Fire::WinSymbolView_Norvessa_Fire,
            "Korvane.Slot.Norvessa_Fire.WinSymbolView_Norvessa_Fire") {
    type.Base<Korvane::Slot::WinSymbolView>().Field(
        "middleground", &Korvane::Slot::Norvessa_Fire::WinSymbolView_Norvessa_Fire::middleground);
}
