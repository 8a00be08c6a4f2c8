#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"

#include <memory>

namespace Korvane::Slot {

class GameStateProxy;
class WinProxy;

// The Link scene's ShowAllWin: a round shows no win of its own.
class LinkShowAllWinCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<WinProxy> winProxy;              // injected

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot
