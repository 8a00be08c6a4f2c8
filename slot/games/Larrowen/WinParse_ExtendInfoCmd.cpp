/*
 * Registers the free round's parse command with the fields shared by round parsers.
 */
#include "slot/games/Larrowen/WinParse_ExtendInfoCmd.h"

#include "slot/framework/models/RoundParseFields.h"

ENGINE_TYPE(Korvane::Slot::Larrowen::WinParse_ExtendInfoCmd, "Korvane.Slot.Larrowen.WinParse_ExtendInfoCmd") {
    Korvane::Slot::RoundParseFields::Describe(type);
}
