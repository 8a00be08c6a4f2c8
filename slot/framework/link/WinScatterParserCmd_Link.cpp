/*
 * Looks for free-game triggers alone among the spin's special features. A match is parsed into a
 * win and handed to TriggerFreeGame, which runs the base trigger and then broadcasts the request
 * that clears a pending curtain hide. Without a match the job completes at once.
 */
#include "slot/framework/link/WinScatterParserCmd_Link.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/TransitionEvent.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/win/ScatterTrigger.h"

namespace Korvane::Slot {

namespace {

const ScatterTriggerTable& FreeGameTriggers() {
    // Built on first use and shared by later calls.
    static const ScatterTriggerTable table = [] {
        ScatterTriggerTable t;
        AddNumberedTriggers(t, "freeGame_", 10, ScatterTriggerKind::FreeGame);
        return t;
    }();
    return table;
}

}  // namespace

void WinScatterParserCmd_Link::Execute(engine::Behaviour*) {
    // The lookup needs it, but it is not read afterwards, as the table holds a single kind.
    ScatterTriggerKind kind = ScatterTriggerKind::FreeGame;
    const Protocol::SpecialFeatureResult* found =
        spinProxy->isMaxTrigger() ? nullptr
                                  : FindScatterTrigger(spinProxy->specialFeatureResult, FreeGameTriggers(), kind);
    if (!found) {
        SetisJobComplete(true);
        return;
    }
    TriggerFreeGame(ParseScatterWinInfo(*found));
}

void WinScatterParserCmd_Link::TriggerFreeGame(const WinInfo& win) {
    WinScatterParserCmd::TriggerFreeGame(win);
    if (listener) listener->Broadcast(TransitionEvent::REQUEST_RESET_HIDE);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::WinScatterParserCmd_Link, "Korvane.Slot.WinScatterParserCmd_Link") {
    type.Base<Korvane::Slot::WinScatterParserCmd>();
}
