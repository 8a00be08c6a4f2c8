#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/state/GameStateProxy.h"

#include <memory>
#include <string>

namespace Korvane::Slot {

// A replayed spin that starts inside a feature has had no music yet: start the feature's own.
class RecoverFreeBGMCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::string bgmName;
    std::shared_ptr<SoundService> soundService;    // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    virtual void PlayBGM();
};

}  // namespace Korvane::Slot
