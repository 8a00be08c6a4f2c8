#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/GambleResultProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/GambleViewMediator.h"

#include <memory>

namespace Korvane::Slot {

// Turns the banker's card of the duel and waits for it to show.
class GambleSpinFlowCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;          // injected
    std::shared_ptr<GambleViewMediator> gambleViewMediator;  // injected
    std::shared_ptr<GambleResultProxy> gambleResultProxy;    // injected

    void Execute(engine::Behaviour* host) override;
    void OnBankerShowComplete();
};

}  // namespace Korvane::Slot
