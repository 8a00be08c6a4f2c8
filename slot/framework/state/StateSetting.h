/*
 * Ties a list of commands to the one game state they belong to.
 */
#pragma once

#include "slot/framework/state/GameState.h"
#include "slot/framework/state/IStateSetting.h"

namespace Korvane::Slot {

class StateSetting : public IStateSetting {
public:
    GameState state = GameState::None;
};

}  // namespace Korvane::Slot
