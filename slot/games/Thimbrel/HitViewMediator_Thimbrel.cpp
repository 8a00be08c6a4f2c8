/*
 * Shows a hit on the middle column as its reels come to rest. The reel message is handled without
 * an index, so the mediator counts the messages and works out the row from the count, which holds
 * only while reels damp in index order and the count starts each spin at 0.
 */
#include "slot/games/Thimbrel/HitViewMediator_Thimbrel.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/cellreels/TwentyReelGrid.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxyEvent.h"

namespace Korvane::Slot::Thimbrel {

void HitViewMediator_Thimbrel::OnReelSymbolSetup() {
    if (view && reelProxy) view->Init(reelProxy->allSymbols);
}

void HitViewMediator_Thimbrel::OnDataSetup() {
    constexpr int32_t column = HitView_Thimbrel::kColumn;
    // The reels of the middle column are 2, 7, 12 and 17.
    if (count >= column && (count - column) % TwentyReelGrid::kColumns == 0 && count < TwentyReelGrid::kReels) {
        // Reels are numbered across the columns first, so the twelfth index gives row (12 - 2) / 5
        // = 2 of the middle column.
        const int32_t row = (count - column) / TwentyReelGrid::kColumns;
        if (view && spinProxy && static_cast<size_t>(column) < spinProxy->screenSymbol.size()) {
            const auto& cells = spinProxy->screenSymbol[static_cast<size_t>(column)];
            // The screen is read as [column][row], and a row it doesn't have shows nothing.
            if (static_cast<size_t>(row) < cells.size() && cells[static_cast<size_t>(row)] == kC1) view->ShowHitC1(row);
        }
    }
    // Advances for every reel, hit or not, and even without a view; a skipped step would shift all
    // later rows.
    ++count;
}

void HitViewMediator_Thimbrel::SetWWCounter() {
    if (view) view->Clear();
    count = 0;
}

}  // namespace Korvane::Slot::Thimbrel

ENGINE_TYPE(Korvane::Slot::Thimbrel::HitViewMediator_Thimbrel, "Korvane.Slot.Thimbrel.HitViewMediator_Thimbrel") {
    using Korvane::Slot::Thimbrel::HitViewMediator_Thimbrel;
    // SetWWCounter listens to two messages, so hits are cleared and the count restarted both when
    // spin data arrives and when all reels have stopped.
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &HitViewMediator_Thimbrel::featureProxy, {{"inject"}})
        .Field("reelProxy", &HitViewMediator_Thimbrel::reelProxy, {{"inject"}})
        .Field("spinProxy", &HitViewMediator_Thimbrel::spinProxy, {{"inject"}})
        .Method("OnReelSymbolSetup", &HitViewMediator_Thimbrel::OnReelSymbolSetup,
                {MessageListenerAttribute(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("OnDataSetup", &HitViewMediator_Thimbrel::OnDataSetup,
                {MessageListenerAttribute(Korvane::Slot::ReelEvent::ON_SINGLE_REEL_DAMPING)})
        .Method("SetWWCounter", &HitViewMediator_Thimbrel::SetWWCounter,
                {MessageListenerAttribute(Korvane::Slot::ReelEvent::ON_SPIN_DATA_SETUP),
                 MessageListenerAttribute(Korvane::Slot::ReelEvent::ON_ALL_REEL_STOP)});
}
