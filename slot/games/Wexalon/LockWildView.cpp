#include "slot/games/Wexalon/LockWildView.h"

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/IndexRange.h"
#include "slot/games/Wexalon/FeatureEvent.h"
#include "slot/games/Wexalon/LockWildViewMediator.h"

namespace Korvane::Slot::Wexalon {

void LockWildView::Awake() { Injector::Inject(this); }

void LockWildView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void LockWildView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

SymbolView* LockWildView::Cell(int32_t reel, int32_t row) const {
    if (!InRange(symbols, reel) || !InRange(symbols[Index(reel)], row)) return nullptr;
    return symbols[Index(reel)][Index(row)].Get();
}

void LockWildView::SetUpSymbolPosition(const SymbolPositions& table) {
    if (!symbols.empty() || !symbolViewPrefab) return;
    symbolPosition = table;
    for (size_t reel = 0; reel < table.size(); ++reel) {
        auto& cells = symbols.emplace_back();
        for (size_t row = 0; row < table[reel].size(); ++row) {
            engine::Ref<SymbolView> cell = engine::Object::Instantiate(*symbolViewPrefab.Get(), transform());
            if (cell) {
                cell->gameObject()->SetName("LockWild_" + std::to_string(reel) + "_" + std::to_string(row));
                cell->transform()->SetPosition(CellPosition(table[reel][row]));
                cell->Hide();
                cell->SetRuntimeAnimatorController(animatorController);
            }
            cells.push_back(cell);
        }
    }
}

void LockWildView::ShowLockWild(const FeatureProxy::Grid& grid) {
    for (size_t reel = 0; reel < grid.size(); ++reel)
        for (size_t row = 0; row < grid[reel].size(); ++row) {
            SymbolView* cell = grid[reel][row] ? Cell(static_cast<int32_t>(reel), static_cast<int32_t>(row)) : nullptr;
            if (!cell) continue;
            cell->SetLayer(normalLockWildlayer);
            cell->StopAnimation();
            cell->Show();
            cell->SetForeground(lockWildSymbolSprite);
        }
}

void LockWildView::ShowNewLock(const FeatureProxy::Grid& grid) {
    // Listed before any lock plays: the first one's end, at once when it cannot play, ends the list.
    locking_.clear();
    for (size_t reel = 0; reel < grid.size(); ++reel)
        for (size_t row = 0; row < grid[reel].size(); ++row)
            if (grid[reel][row] && Cell(static_cast<int32_t>(reel), static_cast<int32_t>(row)))
                locking_.emplace_back(static_cast<int32_t>(reel), static_cast<int32_t>(row));
    bool first = true;
    for (size_t reel = 0; reel < grid.size(); ++reel)
        for (size_t row = 0; row < grid[reel].size(); ++row) {
            if (!grid[reel][row]) continue;
            SymbolView* cell = Cell(static_cast<int32_t>(reel), static_cast<int32_t>(row));
            // The first marked cell ends the presentation, also when the overlay has no cell there.
            std::function<void()> done;
            if (first)
                done = [this, mediator = mediator] {
                    locking_.clear();
                    if (mediator) mediator->OnShowNewLockComplete();
                };
            first = false;
            if (!cell) {
                if (done) done();
                continue;
            }
            cell->SetLayer(newLockWildlayer);
            cell->Show();
            PlayThen(cell, FeatureClip::WILD_NEW_LOCK, std::move(done));
        }
}

void LockWildView::HideAllSymbols() {
    locking_.clear();
    for (const auto& cells : symbols)
        for (const auto& cell : cells)
            if (cell) cell->Hide();
}

void LockWildView::AppendConsoleLines(std::vector<std::string>& lines) const {
    std::string cells;
    for (size_t reel = 0; reel < symbols.size(); ++reel)
        for (size_t row = 0; row < symbols[reel].size(); ++row)
            if (const auto& cell = symbols[reel][row]; cell && cell->gameObject()->activeInHierarchy())
                cells += (cells.empty() ? "" : ", ") + std::string("reel ") + std::to_string(reel + 1) + " row " +
                         std::to_string(row + 1);
    if (!cells.empty()) lines.push_back("locked wilds: " + cells);
    std::string locking;
    for (const auto& [reel, row] : locking_)
        locking += (locking.empty() ? "" : ", ") + std::string("reel ") + std::to_string(reel + 1) + " row " +
                   std::to_string(row + 1);
    if (!locking.empty()) lines.push_back("wilds locking: " + locking);
}

}  // namespace Korvane::Slot::Wexalon

ENGINE_TYPE(Korvane::Slot::Wexalon::LockWildView, "Korvane.Slot.Wexalon.LockWildView") {
    using Korvane::Slot::Wexalon::LockWildView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &LockWildView::mediator, {{"inject"}})
        .Field("symbolViewPrefab", &LockWildView::symbolViewPrefab)
        .Field("animatorController", &LockWildView::animatorController)
        .Field("lockWildSymbolSprite", &LockWildView::lockWildSymbolSprite)
        .Field("newLockWildlayer", &LockWildView::newLockWildlayer)
        .Field("normalLockWildlayer", &LockWildView::normalLockWildlayer);
}
