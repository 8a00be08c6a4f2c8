#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/games/Kestavar/FeatureProxy.h"

#include <memory>
#include <string>

namespace Korvane::Slot::Kestavar {

// Free scene Init of both rounds: round 1 is written into the recovery record; a recovered spin
// brings its round's music and views back.
class Kestavar_Free_Init_RecoveryCmd : public ICommand {
public:
    std::shared_ptr<RecoveryProxy> recoveryProxy;  // injected
    std::shared_ptr<FeatureProxy> featureProxy;    // injected
    std::shared_ptr<SoundService> soundService;    // injected
    std::string freeGameR1_Sound;
    std::string freeGameR2_Sound;

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot::Kestavar
