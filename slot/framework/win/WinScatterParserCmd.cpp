/*
 * Runs as a job that may stay open while a trigger is shown. Execute finishes at once when no
 * trigger is due; otherwise it builds the win, raises the trigger and leaves the job unfinished.
 * ON_SCATTER_TRIGGER_COMPLETE then calls OnScatterTriggerComplete, which closes the job and
 * redirects to the triggered scene.
 */
#include "slot/framework/win/WinScatterParserCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/win/ScatterTrigger.h"

namespace Korvane::Slot {

namespace {

// Built on the first call and shared by later ones, as the table does not depend on the spin.
const ScatterTriggerTable& Triggers() {
    static const ScatterTriggerTable table = [] {
        ScatterTriggerTable t;
        AddNumberedTriggers(t, "freeGame_", 10, ScatterTriggerKind::FreeGame);
        AddNumberedTriggers(t, "reSpin_", 10, ScatterTriggerKind::Respin);
        return t;
    }();
    return table;
}

}  // namespace

void WinScatterParserCmd::Execute(engine::Behaviour*) {
    // The last free round the server allows triggers nothing more.
    if (spinProxy->isMaxTrigger()) {
        SetisJobComplete(true);
        return;
    }
    ScatterTriggerKind kind = ScatterTriggerKind::FreeGame;
    const Protocol::SpecialFeatureResult* found = FindScatterTrigger(spinProxy->specialFeatureResult, Triggers(), kind);
    if (!found) {
        SetisJobComplete(true);
        return;
    }
    const WinInfo win = ParseScatterWinInfo(*found);
    // The kind only picks the method; both defaults ask for the Free scene. The job is not
    // completed here, so an override must still lead to OnScatterTriggerComplete or finish the job
    // itself, or it stays open.
    if (kind == ScatterTriggerKind::Respin)
        TriggerRespin(win);
    else
        TriggerFreeGame(win);
}

WinInfo WinScatterParserCmd::ParseScatterWinInfo(const Protocol::SpecialFeatureResult& result) {
    return ScatterWinInfo(result, spinProxy->screenSymbol);
}

void WinScatterParserCmd::TriggerFreeGame(const WinInfo& win) {
    RaiseScatterTrigger(*winProxy, listener.get(), win, GameScene::Free);
}

void WinScatterParserCmd::TriggerRespin(const WinInfo& win) {
    RaiseScatterTrigger(*winProxy, listener.get(), win, GameScene::Free);
}

void WinScatterParserCmd::OnScatterTriggerComplete() {
    SetisJobComplete(true);
    RedirectToTriggeredScene(*gameStateProxy, *winProxy);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::WinScatterParserCmd, "Korvane.Slot.WinScatterParserCmd") {
    using Korvane::Slot::WinScatterParserCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &WinScatterParserCmd::spinProxy, {{"inject"}})
        .Field("winProxy", &WinScatterParserCmd::winProxy, {{"inject"}})
        .Field("gameStateProxy", &WinScatterParserCmd::gameStateProxy, {{"inject"}})
        .Method("OnScatterTriggerComplete", &WinScatterParserCmd::OnScatterTriggerComplete,
                {MessageListenerAttribute(Korvane::Slot::WinEvent::ON_SCATTER_TRIGGER_COMPLETE)});
}
