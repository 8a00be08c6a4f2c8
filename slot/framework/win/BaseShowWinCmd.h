#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/win/FreeShowWinCmd.h"

namespace Korvane::Slot {

// The show-win step of the base game: as the free game's, but a running emergency-stop auto play
// cuts the count-up short at once, as a player's press would.
class BaseShowWinCmd : public FreeShowWinCmd {
public:
    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot
