#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"

#include <memory>

namespace Korvane::Slot {

class GameStateProxy;
class LinkProxy;

// Also in FeatureComplete: runs the game's completion hook and asks for the scene the feature came
// from; the change waits for the collection and the completion board.
class LinkCompleteFlowCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<LinkProxy> linkProxy;            // injected

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot
