#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"

#include <memory>

namespace Korvane::Slot {

class GameStateProxy;

// The Base scene's RollComplete state: the reels are still; the scatter display comes next.
class BaseRollCompleteCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot
