/*
 * Keeps one hidden highlight box per reel cell and shows those of the winning cells. Injection in
 * Awake supplies the mediator, with which the view registers while it is enabled. SetShiningSymbol
 * builds the grid, ShowBoxes finds boxes in it by reel and row and notes each shown one in
 * playingBoxsPool, and ClearPlayingBoxs hides the noted ones. Until the grid is built, showing a
 * win has no effect.
 */
#include "slot/games/Ellowyn/ShiningRecurringView.h"

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Ellowyn/ShiningRecurringMediator.h"

namespace Korvane::Slot::Ellowyn {

void ShiningRecurringView::Awake() { Injector::Inject(this); }

void ShiningRecurringView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void ShiningRecurringView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void ShiningRecurringView::SetShiningSymbol(const std::vector<std::vector<SymbolViewInfo>>& cells) {
    // Built once: later setups leave the boxes and their positions as they are. A call with no
    // reels leaves the grid empty, so the next one can still build it.
    if (ShiningSymbolInitialized() || !shiningBoxPrefab) return;
    engine::Transform* root = shiningBoxRoot ? shiningBoxRoot.Get() : transform();
    for (size_t reel = 0; reel < cells.size(); ++reel) {
        auto& column = shiningBoxs.emplace_back();
        for (size_t row = 0; row < cells[reel].size(); ++row) {
            SymbolView* box = engine::Object::Instantiate(*shiningBoxPrefab.Get(), root);
            box->gameObject()->SetName("_" + std::to_string(reel) + "x" + std::to_string(row));
            box->Hide();
            const engine::Vector2 at = cells[reel][row].position;
            // The box takes x and y from the cell and keeps its own depth.
            box->transform()->SetPosition({at.x, at.y, box->transform()->position().z});
            box->SetLayer("Game3");
            column.emplace_back(box);
        }
    }
}

void ShiningRecurringView::ShowBox(int32_t reel, int32_t row) {
    // The signs are tested before the casts, since -1 as a size_t would be a huge index. A cell
    // outside the grid is skipped.
    if (reel < 0 || row < 0 || static_cast<size_t>(reel) >= shiningBoxs.size() ||
        static_cast<size_t>(row) >= shiningBoxs[static_cast<size_t>(reel)].size())
        return;
    SymbolView* box = shiningBoxs[static_cast<size_t>(reel)][static_cast<size_t>(row)].Get();
    if (!box) return;
    box->Show();
    box->PlayAnimation(SHININGANIMATION, 0);
    // A cell shared by two wins is noted twice, which only hides its box twice on clearing.
    playingBoxsPool.emplace_back(box);
}

void ShiningRecurringView::ShowBoxes(const std::vector<WinInfo>& wins) {
    for (const WinInfo& win : wins)
        for (const WinSymbolInfo& cell : win.winSymbolPos)
            ShowBox(static_cast<int32_t>(cell.positions.x), static_cast<int32_t>(cell.positions.y));
}

void ShiningRecurringView::ClearPlayingBoxs() {
    for (auto& box : playingBoxsPool)
        if (box) box->Hide();
    playingBoxsPool.clear();
}

}  // namespace Korvane::Slot::Ellowyn

ENGINE_TYPE(Korvane::Slot::Ellowyn::ShiningRecurringView, "Korvane.Slot.Ellowyn.ShiningRecurringView") {
    using Korvane::Slot::Ellowyn::ShiningRecurringView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &ShiningRecurringView::mediator, {{"inject"}})
        .Field("shiningBoxPrefab", &ShiningRecurringView::shiningBoxPrefab)
        .Field("shiningBoxRoot", &ShiningRecurringView::shiningBoxRoot);
}
