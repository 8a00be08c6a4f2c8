#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Sabrethil/FeatureProxy_Sabrethil.h"
#include "slot/games/Sabrethil/FreeMultipleView.h"

#include <memory>

namespace Korvane::Slot::Sabrethil {

class FreeMultipleViewMediator : public KeptViewMediator<IMediator, FreeMultipleView> {
public:
    std::shared_ptr<FeatureProxy_Sabrethil> featureProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;                  // injected
    std::shared_ptr<SoundService> soundService;            // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;          // injected

    void OnMultipleUpdate();
    void OnShowStartBoard();
    // A free game left in play comes back showing the multiplier the round before it rose to.
    void OnFreeGameResume();
    void OnMultiplesUpdateComplete();
};

}  // namespace Korvane::Slot::Sabrethil
