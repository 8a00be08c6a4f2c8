/*
 * Looks in the spin's special feature results for a scatter trigger and sees it through to the
 * scene change. Execute either completes the job at once, when nothing triggered, or raises the
 * trigger and leaves the job open; the ON_SCATTER_TRIGGER_COMPLETE message then brings control to
 * OnScatterTriggerComplete, which completes it and redirects.
 */
#include "slot/framework/win/WinScatter_LuckyDrawParserCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/protocol/HitPatterns.h"
#include "slot/framework/win/ScatterTrigger.h"

namespace Korvane::Slot {

namespace {

const ScatterTriggerTable& Triggers() {
    // Built on the first call and shared by all later ones, so a spin does not rebuild it.
    static const ScatterTriggerTable table = [] {
        ScatterTriggerTable t;
        AddNumberedTriggers(t, "freeGame_", 3, ScatterTriggerKind::FreeGame);
        AddNumberedTriggers(t, "reSpin_", 3, ScatterTriggerKind::Respin);
        t.emplace(Protocol::SpecialHitInfo::waitingForClient, ScatterTriggerKind::WaitForClient);
        return t;
    }();
    return table;
}

}  // namespace

void WinScatter_LuckyDrawParserCmd::Execute(engine::Behaviour*) {
    // Only a start value: kind is read here only once a trigger has been found.
    ScatterTriggerKind kind = ScatterTriggerKind::FreeGame;
    const Protocol::SpecialFeatureResult* found = FindScatterTrigger(spinProxy->specialFeatureResult, Triggers(), kind);
    if (!found) {
        SetisJobComplete(true);
        return;
    }
    // A free game and a respin both lead to the Free scene; only the wait for the client leads to
    // LuckyDraw.
    RaiseScatterTrigger(*winProxy, listener.get(), ScatterWinInfo(*found, spinProxy->screenSymbol),
                        kind == ScatterTriggerKind::WaitForClient ? GameScene::LuckyDraw : GameScene::Free);
}

void WinScatter_LuckyDrawParserCmd::OnScatterTriggerComplete() {
    SetisJobComplete(true);
    RedirectToTriggeredScene(*gameStateProxy, *winProxy);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::WinScatter_LuckyDrawParserCmd, "Korvane.Slot.WinScatter_LuckyDrawParserCmd") {
    using Korvane::Slot::WinScatter_LuckyDrawParserCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &WinScatter_LuckyDrawParserCmd::spinProxy, {{"inject"}})
        .Field("winProxy", &WinScatter_LuckyDrawParserCmd::winProxy, {{"inject"}})
        .Field("gameStateProxy", &WinScatter_LuckyDrawParserCmd::gameStateProxy, {{"inject"}})
        .Method("OnScatterTriggerComplete", &WinScatter_LuckyDrawParserCmd::OnScatterTriggerComplete,
                {MessageListenerAttribute(Korvane::Slot::WinEvent::ON_SCATTER_TRIGGER_COMPLETE)});
}
