/*
 * Applies a sorting layer or order to all sprites of the landing view at once. Each call builds a
 * short-lived SpriteStack from the current references, so a changed sprite list takes effect on
 * the next call.
 */
#include "slot/framework/win/SortableHitSymbolView.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/SpriteStack.h"

namespace Korvane::Slot {

void SortableHitSymbolView::SetLayer(const std::string& layerName) {
    SpriteStack{foreground.Get(), spriteRenderers, background.Get()}.SetLayer(layerName);
}

void SortableHitSymbolView::SetSortingOrder(int32_t sortingOrder) {
    SpriteStack{foreground.Get(), spriteRenderers, background.Get()}.SetSortingOrder(sortingOrder, sortingOrderStep);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SortableHitSymbolView, "Korvane.Slot.SortableHitSymbolView") {
    using Korvane::Slot::SortableHitSymbolView;
    // foreground is missing here because it is inherited, whereas background is this class's own
    // field.
    type.Base<Korvane::Slot::HitSymbolView>()
        .Field("background", &SortableHitSymbolView::background)
        .Field("spriteRenderers", &SortableHitSymbolView::spriteRenderers)
        .Field("sortingOrderStep", &SortableHitSymbolView::sortingOrderStep);
}
