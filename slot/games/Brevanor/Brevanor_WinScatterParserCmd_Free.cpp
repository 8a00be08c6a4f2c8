/*
 * Raises the scatter trigger of a free round with the stage scatter in place of the win's own
 * symbol.
 */
#include "slot/games/Brevanor/Brevanor_WinScatterParserCmd_Free.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/win/ScatterTrigger.h"

namespace Korvane::Slot::Brevanor {

void Brevanor_WinScatterParserCmd_Free::TriggerRespin(const WinInfo& win) {
    // The change is made on a copy, so the caller's win keeps its symbols. Win and cells get the
    // same id: with two stages added, 13 + 2 = 15.
    WinInfo stage = win;
    stage.winSymbol = featureProxy->StageScatterID();
    for (WinSymbolInfo& cell : stage.winSymbolPos) cell.id = stage.winSymbol;
    RaiseScatterTrigger(*winProxy, listener.get(), stage, GameScene::Free);
}

}  // namespace Korvane::Slot::Brevanor

ENGINE_TYPE(Korvane::Slot::Brevanor::Brevanor_WinScatterParserCmd_Free,
            "Korvane.Slot.Brevanor.Brevanor_WinScatterParserCmd_Free") {
    using Korvane::Slot::Brevanor::Brevanor_WinScatterParserCmd_Free;
    type.Base<Korvane::Slot::WinScatterParserCmd>().Field(
        "featureProxy", &Brevanor_WinScatterParserCmd_Free::featureProxy, {{"inject"}});
}
