#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"

#include <memory>

namespace Korvane::Slot {

class GameStateProxy;
class SpinProxy;

// The Base scene's AfterScatter state: every win of the round next, or, just back from a feature,
// the base round's own win again.
class BaseAfterScatterCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot
