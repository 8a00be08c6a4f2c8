#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"

#include <memory>

namespace Korvane::Slot {

class GameStateProxy;
class LinkProxy;
class SpinProxy;

// The Link scene's AfterShowWin: the feature ends after the record's last round or on a full grid,
// otherwise the next round starts. The counter alone never ends it.
class LinkAfterShowWinFlowCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<LinkProxy> linkProxy;            // injected

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot
