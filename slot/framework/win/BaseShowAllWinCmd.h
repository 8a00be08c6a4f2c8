#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/winmodel/WinProxy.h"

#include <memory>

namespace Korvane::Slot {

// Asks the win display for the show-all presentation and moves on to ShowWin when it has ended.
class BaseShowAllWinCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<WinProxy> winProxy;              // injected

    void Execute(engine::Behaviour* host) override;
    void OnShowAllWinComplete();
};

}  // namespace Korvane::Slot
