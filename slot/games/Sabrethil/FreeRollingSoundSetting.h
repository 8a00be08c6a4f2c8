#pragma once

#include "slot/games/Sabrethil/ChangeWinCrollingSoundCmd_200041.h"

namespace Korvane::Slot::Sabrethil {

// The same for the free game's small wins.
class FreeRollingSoundSetting : public ChangeWinCrollingSoundCmd_200041 {
protected:
    std::shared_ptr<WinScrollingSetting> Table() const override;
};

}  // namespace Korvane::Slot::Sabrethil
