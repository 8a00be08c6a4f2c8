#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"

#include <memory>

namespace Korvane::Slot {

class GameStateProxy;
class WinProxy;

// The Link scene's ShowWin: a round shows no win of its own.
class LinkShowWinCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot
