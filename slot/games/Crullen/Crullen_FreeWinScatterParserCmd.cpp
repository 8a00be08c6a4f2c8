/*
 * Registers the free game's scatter parser on top of the base game's, from which it differs only
 * in StoreLines.
 */
#include "slot/games/Crullen/Crullen_FreeWinScatterParserCmd.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot::Crullen {}  // namespace Korvane::Slot::Crullen

ENGINE_TYPE(Korvane::Slot::Crullen::Crullen_FreeWinScatterParserCmd,
            "Korvane.Slot.Crullen.Crullen_FreeWinScatterParserCmd") {
    type.Base<Korvane::Slot::Crullen::Crullen_WinScatterParserCmd>();
}
