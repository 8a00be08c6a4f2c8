#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/games/Brevanor/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Brevanor {

// A stage opens: its music, its start board and the sword row; the first stage of a live free
// game waits for the player's tap, every later one (and a replay) goes on by itself.
class Brevanor_FeatureStartCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;    // injected
    std::shared_ptr<FeatureProxy> featureProxy;      // injected
    std::shared_ptr<SoundService> soundService;      // injected

    void Execute(engine::Behaviour* host) override;
    void OnWaitClickBoardShow();
    void OnClickScreen();
};

}  // namespace Korvane::Slot::Brevanor
