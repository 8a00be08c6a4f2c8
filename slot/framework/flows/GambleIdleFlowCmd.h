#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/GambleResultProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/GambleUIViewMediator.h"
#include "slot/framework/ui/GambleViewMediator.h"

#include <memory>

namespace Korvane::Slot {

// Offers the next duel or the take-win; after a won or tied duel the table shows its win.
class GambleIdleFlowCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;              // injected
    std::shared_ptr<GambleViewMediator> gambleViewMediator;      // injected
    std::shared_ptr<GambleUIViewMediator> gambleUIViewMediator;  // injected
    std::shared_ptr<GambleResultProxy> gambleResultProxy;        // injected

    void Execute(engine::Behaviour* host) override;
    void OnGambleDown();
    void OnTakeWinDown();
};

}  // namespace Korvane::Slot
