#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"

#include <memory>

namespace Korvane::Slot {

class GameStateProxy;

// The Link scene's Spin: every cell spins; the round is over when all have stopped. Without
// autoSpinDataSetup another command of the state hands the cells their stops.
class LinkSpinFlowCmd : public ICommand {
public:
    bool autoSpinDataSetup = false;
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnAllReelStop();
};

}  // namespace Korvane::Slot
