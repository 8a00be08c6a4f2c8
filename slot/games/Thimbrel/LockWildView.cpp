/*
 * Holds the overlay wilds of a free game in lockWWs, in the order they first appeared, so they can
 * be brought back together. Slots 0 to countWW - 1 are in use and no overlay takes two of them;
 * Show appends, ShowWWBefore replays and Clear empties.
 */
#include "slot/games/Thimbrel/LockWildView.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Thimbrel/LockWildMediator.h"

#include <algorithm>

namespace Korvane::Slot::Thimbrel {

IMediator* LockWildView::Mediator() const { return mediator.get(); }

void LockWildView::Show(int32_t x, int32_t y) {
    SymbolView* overlay = Overlay(x, y);
    if (!overlay) return;
    if (countWW < 1) {
        overlay->gameObject()->SetActive(true);
        lockWWs[0] = overlay;
        countWW = 1;
        return;
    }
    // held is the end of the used slots. With three overlays held, showing the first again
    // switches all three on and leaves countWW at 3.
    const auto held = lockWWs.begin() + countWW;
    if (std::find_if(lockWWs.begin(), held, [overlay](const auto& one) { return one.Get() == overlay; }) != held) {
        for (auto it = lockWWs.begin(); it != held; ++it)
            if (*it) (*it)->gameObject()->SetActive(true);
        return;
    }
    // One slot per cell: a twenty-first lock has no cell of its own.
    if (countWW >= kHeld) return;
    lockWWs[static_cast<size_t>(countWW)] = overlay;
    overlay->gameObject()->SetActive(true);
    ++countWW;
}

void LockWildView::ShowWWBefore() {
    for (int32_t k = 0; k < countWW; ++k)
        if (SymbolView* overlay = lockWWs[static_cast<size_t>(k)].Get()) {
            overlay->gameObject()->SetActive(true);
            overlay->PlayAnimation("WW_Idle", 0);
        }
}

void LockWildView::Clear() {
    CellLockWildView::Clear();
    // Count and slots are reset together, so the next lock goes into slot 0.
    countWW = 0;
    lockWWs.assign(static_cast<size_t>(kHeld), {});
}

}  // namespace Korvane::Slot::Thimbrel

ENGINE_TYPE(Korvane::Slot::Thimbrel::LockWildView, "Korvane.Slot.Thimbrel.LockWildView") {
    using Korvane::Slot::Thimbrel::LockWildView;
    type.Base<Korvane::Slot::CellLockWildView>().Implements<Korvane::IView>().Field("mediator", &LockWildView::mediator,
                                                                                    {{"inject"}});
}
