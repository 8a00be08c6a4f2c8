#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"

#include <memory>

namespace Korvane::Slot {

class AutoPlayProxy;
class GameStateProxy;

// The Base scene's Spin state: hands the reels their stops and waits until every reel has stopped.
// A running emergency-stop auto play presses stop as soon as the stops are handed over.
class BaseSpinFlowCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<AutoPlayProxy> autoPlayProxy;    // injected

    void Execute(engine::Behaviour* host) override;
    void OnAllReelStop();
};

}  // namespace Korvane::Slot
