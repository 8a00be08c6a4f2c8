#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/games/Ilvanta/FeatureProxy.h"

#include <memory>
#include <string>

namespace Korvane::Slot::Ilvanta {

// A replayed free round starts its music at the pitch of the reels expanded before it. Lazy, as
// the pitch change.
class RecoveryBGMCmd : public ICommand {
public:
    std::string bgmSoundName = "Free_Background";
    std::shared_ptr<FeatureProxy> featureProxy;    // injected
    std::shared_ptr<SoundService> soundService;    // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnFeatureDataSetup();
};

}  // namespace Korvane::Slot::Ilvanta
