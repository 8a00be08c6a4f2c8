#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/state/GameStateProxy.h"

#include <memory>

namespace Korvane::Slot {

class AutoPlayProxy;

// Starts the single-win cycle and the win count-up together, and moves on to AfterShowWin when
// the count-up has ended.
class FreeShowWinCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<AutoPlayProxy> autoPlayProxy;    // injected; the free game's count-up is never cut short

    void Execute(engine::Behaviour* host) override;
    void OnShowWinComplete();
};

}  // namespace Korvane::Slot
