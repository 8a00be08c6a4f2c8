#include "slot/games/Hollquist/WinParse_ExtendInfoCmd.h"

#include "slot/framework/cellreels/LockGridParseFields.h"

ENGINE_TYPE(Korvane::Slot::Hollquist::WinParse_ExtendInfoCmd, "Korvane.Slot.Hollquist.WinParse_ExtendInfoCmd") {
    Korvane::Slot::LockGridParseFields::Describe(type);
}
