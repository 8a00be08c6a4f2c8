#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/state/GameStateProxy.h"

#include <memory>

namespace Korvane::Slot {

// Has the pick screen reveal the pick and waits for the reveal to end.
class LuckyDrawSpinCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnLuckyDrawSelectComplete();
};

}  // namespace Korvane::Slot
