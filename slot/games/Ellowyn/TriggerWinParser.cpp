/*
 * Registers the trigger-win parser with the type system as a WinSpecialParserCmd.
 */
#include "slot/games/Ellowyn/TriggerWinParser.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Slot::WinSpecialParserCmd_Ellowyn, "Korvane.Slot.WinSpecialParserCmd_Ellowyn") {
    type.Base<Korvane::Slot::WinSpecialParserCmd>();
}
