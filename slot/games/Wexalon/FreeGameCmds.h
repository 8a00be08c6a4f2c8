#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/flows/FreeBoardShowScatterFlowCmd.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/games/Wexalon/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Wexalon {

// The free game's retrigger: the spins it adds are held back while the scatter shows, so the
// counter adds them only once the card pick has closed.
class WexalonFreeBoardShowScatterFlowCmd : public FreeBoardShowScatterFlowCmd {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;        // injected

    void OnScatterTrigger();
    void OnScatterTriggerComplete() override;
};

// The free game's end: the cards never picked turn, then the complete board shows; the card row
// starts afresh once it has closed.
class WexalonFreeBoardFeatureCompleteFlowCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<FeatureProxy> featureProxy;      // injected

    void Execute(engine::Behaviour* host) override;
    void OnShowAllCardComplete();
    void OnCompleteBoardComplete();
};

}  // namespace Korvane::Slot::Wexalon
