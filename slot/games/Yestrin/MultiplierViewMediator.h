#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Yestrin/FeatureProxy.h"
#include "slot/games/Yestrin/MultiplierView.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Yestrin {

// Shows the multiplier in force from the start board on, and plays each raise before the round
// waiting for it goes on.
class MultiplierViewMediator : public KeptViewMediator<IMediator, MultiplierView> {
public:
    std::shared_ptr<FeatureProxy> featureProxy;    // injected
    std::shared_ptr<SoundService> soundService;    // injected
    std::shared_ptr<SpinProxy> spinProxy;          // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;  // injected

    void OnStartBoardComplete();
    // A free game left in play comes back showing the multiplier its rounds reached.
    void OnFreeGameResume();
    void OnCompleteBoardShow();
    void RequestPlayMultiplier();
    void RequestPlayPowerMultiplier();

protected:
    void AfterRegister() override;

private:
    void Raise(int32_t multiplier, const char* sound, const char* done);
};

}  // namespace Korvane::Slot::Yestrin
