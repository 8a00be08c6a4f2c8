/*
 * Adds payline data to the inherited scatter parsing: it takes the scene's line table, works out
 * the lines for the result and stores them, then returns the base class's win unchanged.
 */
#include "slot/games/Crullen/Crullen_WinScatterParserCmd.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot::Crullen {

WinInfo Crullen_WinScatterParserCmd::ParseScatterWinInfo(const Protocol::SpecialFeatureResult& result) {
    TakeLineTable(*initProxy, gameStateProxy->curScene, lineTable, logger.get());
    // Needs the table taken just above. StoreLines is virtual, so the free game's subclass puts
    // the lines in its own list.
    StoreLines(ScatterLines(result, spinProxy->screenSymbol, lineTable));
    return WinScatterParserCmd::ParseScatterWinInfo(result);
}

}  // namespace Korvane::Slot::Crullen

ENGINE_TYPE(Korvane::Slot::Crullen::Crullen_WinScatterParserCmd, "Korvane.Slot.Crullen.Crullen_WinScatterParserCmd") {
    using Korvane::Slot::Crullen::Crullen_WinScatterParserCmd;
    type.Base<Korvane::Slot::WinScatterParserCmd>()
        .Field("initProxy", &Crullen_WinScatterParserCmd::initProxy, {{"inject"}})
        .Field("featureProxy", &Crullen_WinScatterParserCmd::featureProxy, {{"inject"}});
}
