#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/state/GameStateProxy.h"

#include <memory>

namespace Korvane::Slot {

// Asks the pick screen for a pick and moves to its request once the player has made one.
class LuckyDrawIdleCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnRequestLuckyDrawResult();
};

}  // namespace Korvane::Slot
