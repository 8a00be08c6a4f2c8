#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Wexalon/FeatureProxy.h"
#include "slot/games/Wexalon/LockWildView.h"

#include <memory>

namespace Korvane::Slot::Wexalon {

class LockWildViewMediator : public KeptViewMediator<IMediator, LockWildView> {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<SoundService> soundService;  // injected
    std::shared_ptr<ReelProxy> reelProxy;        // injected

    void OnSymbolSetup();
    void OnFeatureDataComplete();
    void ShowNewLockWild();
    void OnShowNewLockComplete();
};

}  // namespace Korvane::Slot::Wexalon
