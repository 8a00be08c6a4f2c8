#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"

#include <memory>

namespace Korvane::Slot {

class GameStateProxy;
class LinkProxy;
class SpinProxy;

// The free AfterScatter of a game with the feature: a round goes on to its wins; a free scene just
// back from the feature first takes the next free round when none is pending.
class FreeAfterScatterCmd_LinkGame : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<LinkProxy> linkProxy;            // injected

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot
