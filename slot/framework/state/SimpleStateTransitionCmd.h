#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/state/GameStateProxy.h"

#include <memory>

namespace Korvane::Slot {

// Fills a state whose only job is to move on to `nextState`.
class SimpleStateTransitionCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    GameState nextState = GameState::None;

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot
