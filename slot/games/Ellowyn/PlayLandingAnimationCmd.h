#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/state/GameStateProxy.h"

#include <memory>

namespace Korvane::Slot::Ellowyn {

// Where the base scene is entered: its background's entrance, unless a round is replayed or the
// base game comes back from the free game.
class PlayLandingAnimationCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;    // injected

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot::Ellowyn
