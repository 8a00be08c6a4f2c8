#pragma once

#include "slot/framework/bases/ICommand.h"

#include <memory>

namespace Korvane::Slot {

class GameStateProxy;

// The Base scene's Spin state: hands the reels their stops and waits until every reel has stopped.
class BaseSpinFlowCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnAllReelStop();
};

}  // namespace Korvane::Slot
