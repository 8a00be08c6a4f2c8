#pragma once

#include "slot/framework/flows/FreeInitFlowCmd.h"

namespace Korvane::Slot {

// The free Init of a game with the feature: after the feature the free game resumes where it
// was (AfterScatter) instead of starting again.
class FreeInitFlowCmd_Link : public FreeInitFlowCmd {
protected:
    GameState NextState() const override;
};

}  // namespace Korvane::Slot
