/*
 * Passes two bus notices on to the lock-wild view: symbol setup makes it build its overlays, and a
 * shown win symbol makes it hide the overlay on that cell.
 */
#include "slot/framework/cellreels/CellLockWildMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/reels/ReelProxyEvent.h"

#include <cmath>

namespace Korvane::Slot {

void CellLockWildMediator::OnReelSymbolSetup() {
    // A repeated setup notice is harmless, since Init returns early once overlays exist.
    if (view && reelProxy) view->Init(reelProxy->allSymbols);
}

void CellLockWildMediator::OnWinSymbolShow() {
    if (!view || !winProxy) return;
    // The position is held as floating point; rounding takes 2.9999 to cell 3, where a plain cast
    // would give 2.
    view->Hide(static_cast<int32_t>(std::lround(winProxy->winSymbolChangePos.x)),
               static_cast<int32_t>(std::lround(winProxy->winSymbolChangePos.y)));
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::CellLockWildMediator, "Korvane.Slot.CellLockWildMediator") {
    using Korvane::Slot::CellLockWildMediator;
    // The handlers are reached through these message attributes, so a renamed method must be
    // changed here too.
    type.Base<Korvane::IMediator>()
        .Field("reelProxy", &CellLockWildMediator::reelProxy, {{"inject"}})
        .Field("winProxy", &CellLockWildMediator::winProxy, {{"inject"}})
        .Method("OnReelSymbolSetup", &CellLockWildMediator::OnReelSymbolSetup,
                {MessageListenerAttribute(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("OnWinSymbolShow", &CellLockWildMediator::OnWinSymbolShow,
                {MessageListenerAttribute(Korvane::Slot::WinEvent::ON_WIN_SYMBOL_SHOW)});
}
