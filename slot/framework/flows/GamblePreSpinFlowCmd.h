#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/GambleResultProxy.h"
#include "slot/framework/net/NetworkProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/GambleUIViewMediator.h"
#include "slot/framework/ui/GambleViewMediator.h"

#include <memory>

namespace Korvane::Slot {

// Asks the server for one duel and moves on when its reply is in. A refused or unplayable reply
// ends the series for the base game with the credit as it was, so the table never waits for a
// reply that cannot come.
class GamblePreSpinFlowCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;              // injected
    std::shared_ptr<GambleViewMediator> gambleViewMediator;      // injected
    std::shared_ptr<GambleUIViewMediator> gambleUIViewMediator;  // injected
    std::shared_ptr<NetworkProxy> networkProxy;                  // injected
    std::shared_ptr<GambleResultProxy> gambleResultProxy;        // injected

    void Execute(engine::Behaviour* host) override;
    void OnRequestFail();

private:
    engine::Coroutine Request();

    bool waiting_ = false;  // the duel's request is out
    bool failed_ = false;
};

}  // namespace Korvane::Slot
