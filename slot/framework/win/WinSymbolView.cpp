/*
 * Draws a win cell as two sprites and a credit text, each of which may be absent and is then
 * skipped. Awake and the win view's set-up call Init, which records the background's sorting order
 * as the one ResetSortingOrder returns to.
 */
#include "slot/framework/win/WinSymbolView.h"

#include "core/extensions/CustomStringExtension.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void WinSymbolView::Awake() {
    SymbolView::Awake();
    Init();
}

void WinSymbolView::SetLayer(const std::string& layerName) {
    if (foreground) foreground->SetSortingLayerName(layerName);
    if (background) background->SetSortingLayerName(layerName);
}

void WinSymbolView::SetSortingOrder(int32_t sortingOrder) {
    // With order 10 the foreground gets 11 and the background 10, so the order Init reads from the
    // background is enough to restore both.
    if (foreground) foreground->SetSortingOrder(sortingOrder + 1);
    if (background) background->SetSortingOrder(sortingOrder);
}

void WinSymbolView::SetBackground(const std::shared_ptr<engine::Sprite>& sprite) {
    if (background) background->SetSprite(sprite);
}

void WinSymbolView::SetCredit(int64_t amount) {
    if (winCreditTxt) winCreditTxt->text = amount > 0 ? CustomStringExtension::ToCredit(amount) : std::string();
}

void WinSymbolView::Init() {
    if (background) orginalSortingLayer = background->sortingOrder();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::WinSymbolView, "Korvane.Slot.WinSymbolView") {
    using Korvane::Slot::WinSymbolView;
    type.Base<Korvane::Slot::SymbolView>()
        .Field("winCreditTxt", &WinSymbolView::winCreditTxt)
        .Field("background", &WinSymbolView::background)
        .Field("orginalSortingLayer", &WinSymbolView::orginalSortingLayer);
}
