#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/games/Quibbert/FeatureProxy.h"

#include <memory>

namespace Korvane {

class SoundService;

}  // namespace Korvane

namespace Korvane::Slot {

class RecoveryProxy;

}  // namespace Korvane::Slot

namespace Korvane::Slot::Quibbert {

// The Free scene's FeatureStart: the start board (or the nine-sevens intro), then the respins
// from Idle, or straight to the result when nine sevens leave nothing to respin.
class FeatureStartCmd_Quibbert : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;      // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;    // injected
    std::shared_ptr<SoundService> soundService;      // injected

    void Execute(engine::Behaviour* host) override;
    void OnWaitClickBoardShow();
    void OnClickScreen();
};

}  // namespace Korvane::Slot::Quibbert
