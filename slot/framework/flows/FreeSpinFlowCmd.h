#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/state/GameStateProxy.h"

#include <memory>

namespace Korvane::Slot {

class AutoPlayProxy;

// The Free scene's Spin: moves the counter on and spins the reels; the round is over when they
// have all stopped. Without autoSpinDataSetup a game command hands the reels their stops.
class FreeSpinFlowCmd : public ICommand {
public:
    bool autoSpinDataSetup = false;
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<AutoPlayProxy> autoPlayProxy;    // injected; for game commands that read auto play

    void Execute(engine::Behaviour* host) override;
    void OnAllReelStop();
};

}  // namespace Korvane::Slot
