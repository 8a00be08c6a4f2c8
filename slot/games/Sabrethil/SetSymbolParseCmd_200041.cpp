/*
 * Rewrites the cell ids of parsed wins in place before completing; with no parsed wins it
 * completes at once, so the flow is not held up.
 */
#include "slot/games/Sabrethil/SetSymbolParseCmd_200041.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot::Sabrethil {

void SetSymbolParseCmd_200041::Execute(engine::Behaviour*) {
    if (winProxy && winProxy->winParseData)
        for (WinInfo& win : winProxy->winParseData->winInfos) {
            if (win.winSymbol != kWild || win.winCombo != 5) continue;
            // Other symbols in the win keep their ids: 0, 3, 0, 0, 0 becomes 10, 3, 10, 10, 10.
            for (WinSymbolInfo& cell : win.winSymbolPos)
                if (cell.id == kWild) cell.id = kFiveWild;
        }
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Sabrethil

ENGINE_TYPE(Korvane::Slot::Sabrethil::SetSymbolParseCmd_200041, "Korvane.Slot.Sabrethil.SetSymbolParseCmd_200041") {
    using Korvane::Slot::Sabrethil::SetSymbolParseCmd_200041;
    type.Base<Korvane::ICommand>().Field("winProxy", &SetSymbolParseCmd_200041::winProxy, {{"inject"}});
}
