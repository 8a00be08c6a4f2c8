#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"

#include <memory>

namespace Korvane::Slot {

// The Free scene's AfterShowWin: the next round, or the end once the round counter says the
// last one, retriggered rounds included, has been played.
class FreeAfterShowWinFlowCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected

    void Execute(engine::Behaviour* host) override;
    // What ends a free round: FeatureComplete after the last round, else Idle.
    static void EndRound(GameStateProxy& gameState, const SpinProxy& spin, ZentIoC::ILogger* logger);
};

}  // namespace Korvane::Slot
