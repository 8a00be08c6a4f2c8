/*
 * Gives the sprites of a win cell their sorting layer and order through a SpriteStack made anew
 * for each call, so nothing has to be kept in step when the sprite list changes.
 */
#include "slot/framework/win/SortableSymbolView.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/SpriteStack.h"

namespace Korvane::Slot {

void SortableSymbolView::SetLayer(const std::string& layerName) {
    SpriteStack{foreground.Get(), spriteRenderers, background.Get()}.SetLayer(layerName);
}

void SortableSymbolView::SetSortingOrder(int32_t sortingOrder) {
    SpriteStack{foreground.Get(), spriteRenderers, background.Get()}.SetSortingOrder(sortingOrder, sortingOrderStep);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SortableSymbolView, "Korvane.Slot.SortableSymbolView") {
    using Korvane::Slot::SortableSymbolView;
    // Only the two fields this class adds are listed; foreground and background are inherited.
    type.Base<Korvane::Slot::WinSymbolView>()
        .Field("spriteRenderers", &SortableSymbolView::spriteRenderers)
        .Field("sortingOrderStep", &SortableSymbolView::sortingOrderStep);
}
