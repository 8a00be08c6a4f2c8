#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Kestavar/FeatureProxy.h"
#include "slot/games/Kestavar/KestavarLockWildView.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvane::Slot::Kestavar {

// Round 1's figures on the bus: they arrive on new wilds, throw at each spin's start, die when
// hit, and the bar counts their darts.
class KestavarLockWildViewMediator : public KeptViewMediator<IMediator, KestavarLockWildView> {
public:
    std::shared_ptr<ReelProxy> reelProxy;          // injected
    std::shared_ptr<FeatureProxy> featureProxy;    // injected
    std::shared_ptr<SpinProxy> spinProxy;          // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;  // injected
    std::shared_ptr<SoundService> soundService;    // injected
    int32_t newWildCount = 0;
    int32_t curWildShowed = 0;
    int32_t needDeathCount = 0;
    int32_t DeathCount = 0;

    void OnReelSymbolSetup();
    void OnSingleReelCanStop();
    void OnSingleReelStop();
    void OnRequestShowStartBoard();
    void OnFeatureStart();
    void OnShootTime();
    void OnDeathTime();
    void OnShowWin();
    void OnRound1Over();
    void OnRequestShowCompleteBoard();
    void OnCompleteBoardComplete();
    void OnRecovery();
    void OnPowerCardEffect();
    void OnShowBigActiveComplete();

    // Called by the views.
    void OnShuriKenShooted();
    void OnShootAllComplete();
    void OnNewWildShown();
    void OnDeathShown();
    void RequestShowBigActive();
    void RequestUIMoveLeft();
    void RequestChangeSymbol(int32_t x, int32_t y, int32_t symbolID);
    void PlayFX(const std::string& name);

protected:
    void AfterRegister() override;
};

}  // namespace Korvane::Slot::Kestavar
