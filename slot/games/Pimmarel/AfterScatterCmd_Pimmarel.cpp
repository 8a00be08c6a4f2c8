/*
 * Rewrites the parsed wins before they show, then holds the job open while a full-screen animation
 * may play. Execute broadcasts the start message, and the job ends through
 * OnFullAnimationComplete, reached by the answering message or by a direct call when there is no
 * win or the broadcast returns false. The choice comes back through featureProxy, whose
 * isFullScreen and fullSymbol decide whether win cells are redrawn.
 */
#include "slot/games/Pimmarel/AfterScatterCmd_Pimmarel.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Pimmarel/FeatureEvent_Pimmarel.h"
#include "slot/games/Pimmarel/PimmarelSymbols.h"

namespace Korvane::Slot::Pimmarel {

void AfterScatterCmd_Pimmarel::Execute(engine::Behaviour*) {
    WininfoParser();
    // Set before the broadcast because the answer can arrive inside that call; set later, the
    // answer would be ignored and the job left open.
    waiting_ = true;
    // A scene without the full-screen view (the base scene) has no one to answer: the wins go on.
    if (!winProxy->haveWin || !listener || !listener->Broadcast(FeatureEvent_Pimmarel::OnFullAnimationStart))
        OnFullAnimationComplete();
}

void AfterScatterCmd_Pimmarel::WininfoParser() {
    if (!winProxy->winParseData) return;
    for (WinInfo& win : winProxy->winParseData->winInfos)
        for (WinSymbolInfo& cell : win.winSymbolPos)
            if (cell.id == SymbolID::WC) cell.id = SymbolID::WW;
}

void AfterScatterCmd_Pimmarel::OnFullAnimationComplete() {
    if (!waiting_) return;
    waiting_ = false;
    if (featureProxy->isFullScreen)
        ChangeSymbolIDToFullSymbol();
    else
        SetisJobComplete(true);
    // Cleared so that a later run with no answer does not redraw wins from this choice.
    featureProxy->isFullScreen = false;
}

void AfterScatterCmd_Pimmarel::ChangeSymbolIDToFullSymbol() {
    if (winProxy->winParseData)
        for (WinInfo& win : winProxy->winParseData->winInfos) {
            if (win.winSymbol != featureProxy->fullSymbol) continue;
            for (WinSymbolInfo& cell : win.winSymbolPos)
                if (cell.id >= SymbolID::M1 && cell.id <= SymbolID::M5) cell.id = SymbolID::FullOf(cell.id);
            break;
        }
    // Reached even without win data or a matching win, so the job still ends.
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Pimmarel

ENGINE_TYPE(Korvane::Slot::Pimmarel::AfterScatterCmd_Pimmarel, "Korvane.Slot.Pimmarel.AfterScatterCmd_Pimmarel") {
    using Korvane::Slot::Pimmarel::AfterScatterCmd_Pimmarel;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &AfterScatterCmd_Pimmarel::featureProxy, {{"inject"}})
        .Field("winProxy", &AfterScatterCmd_Pimmarel::winProxy, {{"inject"}})
        .Method("OnFullAnimationComplete", &AfterScatterCmd_Pimmarel::OnFullAnimationComplete,
                {MessageListenerAttribute(Korvane::Slot::Pimmarel::FeatureEvent_Pimmarel::OnFullAnimationComplete)});
}
