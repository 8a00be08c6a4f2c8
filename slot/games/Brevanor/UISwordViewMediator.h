#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Brevanor/FeatureProxy.h"

#include <cstdint>
#include <memory>
#include <queue>

namespace Korvane::Slot::Brevanor {

class UISwordView;

// The sword row at each stage start, and the presentation of stages that scatters add.
class UISwordViewMediator : public KeptViewMediator<IMediator, UISwordView> {
public:
    std::shared_ptr<FeatureProxy> featureProxy;    // injected
    std::shared_ptr<SoundService> soundService;    // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;  // injected
    std::queue<int32_t> roundQueue;                // added stage numbers still to announce

    void RequestShowRoundUISword();
    // A free game left in play comes back with the swords of the stages played, granted and added.
    void OnFreeGameResume();
    void RequestShowSwordRoundFeature();
    void OnAddRoundNumberComplete();

protected:
    void AfterRegister() override;

private:
    void ShowSwordRoundFeatureComplete();
};

}  // namespace Korvane::Slot::Brevanor
