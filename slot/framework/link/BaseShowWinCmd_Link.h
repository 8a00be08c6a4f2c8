#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"

#include <memory>

namespace Korvane::Slot {

class GameStateProxy;

// The base ShowWin of a game with the feature: the spin's wins are not shown again when the scene
// comes back from the feature, only the count-up of the total.
class BaseShowWinCmd_Link : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnScrollingEnd();
};

}  // namespace Korvane::Slot
