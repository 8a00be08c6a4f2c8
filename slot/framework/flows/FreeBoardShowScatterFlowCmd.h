#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/winmodel/WinProxy.h"

#include <memory>

namespace Korvane::Slot {

// The Free scene's ShowScatter: a round that retriggers shows the retrigger board after the
// scatter presentation and waits for it; the scatter commands choose the next state.
class FreeBoardShowScatterFlowCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<WinProxy> winProxy;              // injected

    void Execute(engine::Behaviour* host) override;
    virtual void OnScatterTriggerComplete();
    void OnRetriggerBoardComplete();
};

}  // namespace Korvane::Slot
