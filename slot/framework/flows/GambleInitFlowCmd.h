#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/InitProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/GambleUIViewMediator.h"
#include "slot/framework/ui/GambleViewMediator.h"
#include "slot/framework/ui/TransitionViewMediator.h"

#include <memory>

namespace Korvane::Slot {

// Lays out the double-up table: the limits of the series and the win at stake, every card
// closed to taps and the buttons hidden until Idle.
class GambleInitFlowCmd : public ICommand {
public:
    std::shared_ptr<TransitionViewMediator> transitionMediator;  // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;              // injected
    std::shared_ptr<GambleViewMediator> gambleViewMediator;      // injected
    std::shared_ptr<GambleUIViewMediator> gambleUIViewMediator;  // injected
    std::shared_ptr<BalanceProxy> balanceProxy;                  // injected
    std::shared_ptr<InitProxy> initProxy;                        // injected

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot
