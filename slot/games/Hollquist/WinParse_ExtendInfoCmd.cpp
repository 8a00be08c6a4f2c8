/*
 * Registers the command for reflection; what it describes comes from RoundParseFields::Describe.
 */
#include "slot/games/Hollquist/WinParse_ExtendInfoCmd.h"

#include "slot/framework/models/RoundParseFields.h"

ENGINE_TYPE(Korvane::Slot::Hollquist::WinParse_ExtendInfoCmd, "Korvane.Slot.Hollquist.WinParse_ExtendInfoCmd") {
    Korvane::Slot::RoundParseFields::Describe(type);
}
