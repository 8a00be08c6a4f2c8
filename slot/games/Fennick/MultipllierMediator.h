#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Fennick/FeatureModel.h"
#include "slot/games/Fennick/MultipllierView.h"

#include <memory>

namespace Korvane::Slot::Fennick {

class MultipllierMediator : public KeptViewMediator<IMediator, MultipllierView> {
public:
    std::shared_ptr<FeatureProxy_Fennick> featureProxy;  // injected
    std::shared_ptr<SoundService> soundService;          // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;      // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;        // injected
    int32_t curMultiplier = 0;

    void OnFreeGameInit();
    // A free game left in play comes back showing the multiplier the round before showed.
    void OnFreeGameResume();
    void CheckNeedUpdate();
    void UpdateComplete();

protected:
    void AfterRegister() override;
};

}  // namespace Korvane::Slot::Fennick
