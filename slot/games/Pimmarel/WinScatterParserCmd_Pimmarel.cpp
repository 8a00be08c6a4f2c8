/*
 * Looks for the spin's first respin or free-game trigger and hands it to the base command, which
 * holds the proxies and the wait. With no trigger the job ends at once. The cells passed on have
 * their wilds renamed, so that the trigger can show them differently from plain wilds.
 */
#include "slot/games/Pimmarel/WinScatterParserCmd_Pimmarel.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/win/ScatterTrigger.h"
#include "slot/games/Pimmarel/PimmarelSymbols.h"

namespace Korvane::Slot::Pimmarel {

namespace {

// Only the first three of each: a fourth free game is not this title's.
const ScatterTriggerTable& Triggers() {
    // Built on the first call and shared from then on, since the names never change.
    static const ScatterTriggerTable table = [] {
        ScatterTriggerTable t;
        AddNumberedTriggers(t, "reSpin_", 3, ScatterTriggerKind::Respin);
        AddNumberedTriggers(t, "freeGame_", 3, ScatterTriggerKind::FreeGame);
        return t;
    }();
    return table;
}

}  // namespace

void WinScatterParserCmd_Pimmarel::Execute(engine::Behaviour*) {
    // The starting value is a placeholder: kind is read only after a result has been found. At the
    // trigger limit the search is skipped.
    ScatterTriggerKind kind = ScatterTriggerKind::FreeGame;
    const Protocol::SpecialFeatureResult* found =
        spinProxy->isMaxTrigger() ? nullptr : FindScatterTrigger(spinProxy->specialFeatureResult, Triggers(), kind);
    if (!found) {
        SetisJobComplete(true);
        return;
    }
    // Either kind leads into the free scene; the command waits for the trigger's show.
    if (kind == ScatterTriggerKind::Respin)
        TriggerRespin(ParseScatterWinInfo(*found));
    else
        TriggerFreeGame(ParseScatterWinInfo(*found));
}

// The change is made on the returned copy, so a wild 0 becomes 13 here and the screen itself is
// untouched.
WinInfo WinScatterParserCmd_Pimmarel::ParseScatterWinInfo(const Protocol::SpecialFeatureResult& result) {
    WinInfo info = ScatterWinInfo(result, spinProxy->screenSymbol);
    for (WinSymbolInfo& cell : info.winSymbolPos)
        if (cell.id == SymbolID::WW) cell.id = SymbolID::WC;
    return info;
}

}  // namespace Korvane::Slot::Pimmarel

ENGINE_TYPE(Korvane::Slot::Pimmarel::WinScatterParserCmd_Pimmarel,
            "Korvane.Slot.Pimmarel.WinScatterParserCmd_Pimmarel") {
    type.Base<Korvane::Slot::WinScatterParserCmd>();
}
