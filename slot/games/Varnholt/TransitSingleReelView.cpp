/*
 * Draws one resting reel of the transit layer by passing orders, pictures and clips on to its
 * cells; scaling and moving are left to whoever takes scaleRoot. Calls that name a row go through
 * GetSymbolView, which steps over the extra top cell and gives null outside the visible rows, so a
 * bad row changes nothing. UpdateSymbol takes its pictures from the collection given to
 * SetSymbolSetting, so that has to come first.
 */
#include "slot/games/Varnholt/TransitSingleReelView.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"

namespace Korvane::Slot::Varnholt {

engine::Transform* TransitSingleReelView::scaleRoot() { return _scaleRoot ? _scaleRoot.Get() : transform(); }

void TransitSingleReelView::SetSymbolSetting(std::shared_ptr<SymbolSettingCollection> settings) {
    symbolSettingCollection = std::move(settings);
}

void TransitSingleReelView::SetReelSetting(std::shared_ptr<ReelSetting> setting) {
    reelSetting = std::move(setting);
    // Taken anew at each call and cleared with a null setting, so it never outlives the setting it
    // came from.
    runtimeReelSetting = reelSetting ? reelSetting->GetInstance<ReelSetting>(false) : nullptr;
}

void TransitSingleReelView::SetSymbolsSortingOrder(int32_t sortingOrder) {
    for (size_t k = 0; k < symbols.size(); ++k) {
        WinSymbolView* cell = symbols[k].Get();
        if (!cell) continue;
        // With six cells and a base of 20 the foregrounds take 20 to 25 and the backgrounds 19 to
        // 24, so a lower cell draws over the one above it.
        const int32_t order = sortingOrder + static_cast<int32_t>(k);
        if (cell->foreground) cell->foreground->SetSortingOrder(order);
        if (cell->background) cell->background->SetSortingOrder(order - 1);
    }
}

void TransitSingleReelView::SetSymbolSortingOrder(int32_t index, int32_t foreGroundSortingOrder,
                                                  int32_t backGroundSortingOrder) {
    WinSymbolView* cell = GetSymbolView(index);
    if (!cell) return;
    if (cell->foreground) cell->foreground->SetSortingOrder(foreGroundSortingOrder);
    if (cell->background)
        cell->background->SetSortingOrder(backGroundSortingOrder == -1 ? foreGroundSortingOrder
                                                                       : backGroundSortingOrder);
}

void TransitSingleReelView::ShowSymbols() {
    // Only the visible rows: of six entries this touches 1 to 4. Adding to k, not subtracting from
    // the unsigned size, keeps an empty reel from wrapping round to a huge bound.
    for (size_t k = 1; k + 1 < symbols.size(); ++k)
        if (symbols[k]) symbols[k]->Show();
}

void TransitSingleReelView::HideSymbols() {
    for (size_t k = 1; k + 1 < symbols.size(); ++k)
        if (symbols[k]) symbols[k]->Hide();
}

void TransitSingleReelView::UpdateSymbol(int32_t index, int32_t symbolID) {
    WinSymbolView* cell = GetSymbolView(index);
    if (!cell) return;
    cell->SetSymbolID(symbolID);
    const SymbolSetting* setting = symbolSettingCollection ? symbolSettingCollection->Find(symbolID) : nullptr;
    // Without a collection or an entry for this symbol the cell keeps the pictures it had.
    if (!setting) return;
    cell->SetForeground(setting->foreground);
    cell->SetBackground(setting->background);
}

void TransitSingleReelView::PlaySymbolAnimation(int32_t symbolIndex, const std::string& playID, float frame,
                                                SymbolView::CallBack callBack) {
    // A row without a cell drops the callback uncalled, so a caller must not count on hearing from
    // it.
    if (WinSymbolView* cell = GetSymbolView(symbolIndex)) cell->PlayAnimation(playID, frame, std::move(callBack));
}

void TransitSingleReelView::PlayReelGlowEffect(const std::string& clipName, SymbolView::CallBack callBack) {
    if (!reelGlowView) return;
    // The sprite is switched on before its clip starts; StopReelGlowEffect undoes both in the
    // opposite order.
    reelGlowView->SetForegroundSpriteActive(true);
    reelGlowView->PlayAnimation(clipName, 0, std::move(callBack));
}

void TransitSingleReelView::StopReelGlowEffect() {
    if (!reelGlowView) return;
    reelGlowView->StopAnimation();
    reelGlowView->SetForegroundSpriteActive(false);
}

WinSymbolView* TransitSingleReelView::GetSymbolView(int32_t symbolIndex) const {
    // Widened to 64 bits so that adding 1 to the largest index cannot overflow.
    const int64_t at = int64_t{symbolIndex} + 1;
    // With six entries row 3 gives 4 and passes, while row 4 gives 5, the extra bottom cell, and
    // is refused. An empty reel refuses row 0 too.
    if (symbolIndex < 0 || at + 1 >= static_cast<int64_t>(symbols.size())) return nullptr;
    return symbols[static_cast<size_t>(at)].Get();
}

float TransitSingleReelView::GetSymbolCurrentPlayFrame(int32_t symbolIndex) const {
    WinSymbolView* cell = GetSymbolView(symbolIndex);
    return cell ? cell->GetCurrentPlayFrame() : 0;
}

}  // namespace Korvane::Slot::Varnholt

ENGINE_TYPE(Korvane::Slot::Varnholt::TransitSingleReelView, "Korvane.Slot.Varnholt.TransitSingleReelView") {
    using Korvane::Slot::Varnholt::TransitSingleReelView;
    // The scene fills these fields; the symbol and reel settings are not among them and come
    // through the setters.
    type.Base<engine::Behaviour>()
        .Field("index", &TransitSingleReelView::index)
        .Field("symbols", &TransitSingleReelView::symbols)
        .Field("_scaleRoot", &TransitSingleReelView::_scaleRoot)
        .Field("reelGlowView", &TransitSingleReelView::reelGlowView);
}
