/*
 * Keeps a grid of hidden wild symbols over the reels and switches them on and off cell by cell.
 * Waking injects the view, and enabling and disabling then register it with its mediator and
 * remove it. Init fills the grid from the reels' cell positions; showing, hiding and querying go
 * through Overlay, which turns a bad cell into null.
 */
#include "slot/framework/cellreels/CellLockWildView.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/cellreels/TwentyReelGrid.h"

namespace Korvane::Slot {

// Injection comes before OnEnable, which needs the mediator it supplies.
void CellLockWildView::Awake() { Injector::Inject(this); }

void CellLockWildView::OnEnable() {
    if (IMediator* mediator = Mediator()) mediator->Register(this);
}

void CellLockWildView::OnDisable() {
    if (IMediator* mediator = Mediator()) mediator->Deregister(this);
}

SymbolView* CellLockWildView::Overlay(int32_t x, int32_t y) const {
    // Negatives are ruled out before the casts to size_t, where they would turn into huge indices,
    // and the column is checked before its rows are read.
    if (x < 0 || y < 0 || static_cast<size_t>(x) >= usingSymbolViews.size() ||
        static_cast<size_t>(y) >= usingSymbolViews[static_cast<size_t>(x)].size())
        return nullptr;
    return usingSymbolViews[static_cast<size_t>(x)][static_cast<size_t>(y)].Get();
}

void CellLockWildView::Init(const std::vector<std::vector<SymbolViewInfo>>& allSymbolInfo) {
    // An empty grid means not built yet, so a call without a prefab or without cells leaves a
    // later call free to build.
    if (!usingSymbolViews.empty() || !symbolPrefab) return;
    // Null when there is no collection or wildID lies outside it; the overlays then keep the
    // prefab's own foreground.
    const SymbolSetting* wild = symbolSettingCollection && wildID >= 0 &&
                                        static_cast<size_t>(wildID) < symbolSettingCollection->symbolSettings.size()
                                    ? &symbolSettingCollection->symbolSettings[static_cast<size_t>(wildID)]
                                    : nullptr;
    for (size_t i = 0; i < allSymbolInfo.size(); ++i) {
        auto& column = usingSymbolViews.emplace_back();
        for (size_t j = 0; j < allSymbolInfo[i].size(); ++j) {
            const SymbolViewInfo& cell = allSymbolInfo[i][j];
            engine::GameObject* made = engine::Object::Instantiate(*symbolPrefab.Get(), transform());
            made->SetName(made->name() + "_" + std::to_string(i) + "x" + std::to_string(j));
            made->transform()->SetPosition({cell.position.x, cell.position.y, 0});
            auto* overlay = made->GetComponent<SymbolView>();
            if (overlay) {
                if (symbolSettingCollection)
                    overlay->SetRuntimeAnimatorController(symbolSettingCollection->animatorController);
                if (wild) overlay->SetForeground(wild->foreground);
                overlay->SetLayer(sortingLayer);
                // Adding the cell's order keeps the overlays stacked as the symbols are: with the
                // offset at 100, cells at 3 and 5 give 103 and 105.
                overlay->SetSortingOrder(sortingOrderOffset + cell.sortingOrder);
            }
            made->SetActive(false);
            // Stored even when the prefab has no SymbolView, so that the row index still matches
            // the cell.
            column.push_back(overlay);
        }
    }
}

// A cell outside the grid or without an overlay is passed over silently.
void CellLockWildView::Show(int32_t x, int32_t y) {
    if (SymbolView* overlay = Overlay(x, y)) overlay->gameObject()->SetActive(true);
}

void CellLockWildView::Hide(int32_t x, int32_t y) {
    if (SymbolView* overlay = Overlay(x, y)) overlay->gameObject()->SetActive(false);
}

// Hides the overlays but keeps them, so the next Show needs no rebuilding.
void CellLockWildView::Clear() {
    for (auto& column : usingSymbolViews)
        for (auto& overlay : column)
            if (overlay) overlay->gameObject()->SetActive(false);
}

bool CellLockWildView::IsShown(int32_t x, int32_t y) const {
    const SymbolView* overlay = Overlay(x, y);
    // Reads the overlay's own active flag, the one that Show, Hide and Clear set.
    return overlay && overlay->gameObject()->activeSelf();
}

void CellLockWildView::AppendConsoleLines(std::vector<std::string>& lines) const {
    const std::string cells = TwentyReelGrid::CellWords([this](int32_t x, int32_t y) { return IsShown(x, y); });
    // No line is added when no cell is locked.
    if (!cells.empty()) lines.push_back("locked wilds: " + cells);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::CellLockWildView, "Korvane.Slot.CellLockWildView") {
    using Korvane::Slot::CellLockWildView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("symbolPrefab", &CellLockWildView::symbolPrefab)
        .Field("sortingLayer", &CellLockWildView::sortingLayer)
        .Field("sortingOrderOffset", &CellLockWildView::sortingOrderOffset)
        .Field("wildID", &CellLockWildView::wildID)
        .Field("symbolSettingCollection", &CellLockWildView::symbolSettingCollection);
}
