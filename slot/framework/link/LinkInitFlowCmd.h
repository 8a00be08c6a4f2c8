#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot {

class GameStateProxy;
class InitProxy;
class LinkProxy;
class RecoveryProxy;
class ReelProxy;
class SpinProxy;

// The Link scene's Init: shows the interface, gives every cell the setting's strip and goes on to
// the feature's start, or straight to its first round when a recorded spin is being recovered. A
// scene entered without a record to play goes back where it came from.
class LinkInitFlowCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<ReelProxy> reelProxy;            // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<InitProxy> initProxy;            // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;    // injected
    std::shared_ptr<LinkProxy> linkProxy;            // injected

    void Execute(engine::Behaviour* host) override;
    // Fifteen strips, one per cell, each the setting's cell strip.
    virtual void SetupLinkDefaultStrip(int32_t roundIndex);
};

}  // namespace Korvane::Slot
