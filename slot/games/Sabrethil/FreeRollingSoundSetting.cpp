/*
 * Gives the inherited sound command the free game's scrolling table to work on, or null when there
 * is no scrollingProxy to take it from.
 */
#include "slot/games/Sabrethil/FreeRollingSoundSetting.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot::Sabrethil {

std::shared_ptr<WinScrollingSetting> FreeRollingSoundSetting::Table() const {
    return scrollingProxy ? scrollingProxy->freeScrollingSetting : nullptr;
}

}  // namespace Korvane::Slot::Sabrethil

ENGINE_TYPE(Korvane::Slot::Sabrethil::FreeRollingSoundSetting, "Korvane.Slot.Sabrethil.FreeRollingSoundSetting") {
    type.Base<Korvane::Slot::Sabrethil::ChangeWinCrollingSoundCmd_200041>();
}
