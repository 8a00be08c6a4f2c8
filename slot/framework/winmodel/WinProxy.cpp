/*
 * Empties the shared win model; only winSymbolChangePos keeps its last value.
 */
#include "slot/framework/winmodel/WinProxy.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void WinProxy::Clear() {
    haveWin = false;
    winParseData.reset();
    // No win is selected after a clear, whereas 0 would mean the first.
    curWinInfoIndex = -1;
    scatterInfo.reset();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::WinProxy, "Korvane.Slot.WinProxy") { type.Base<Korvane::IProxy>(); }
