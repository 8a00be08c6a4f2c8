#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Quastel/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Quastel {

class FeatureUIControlView;

// Runs the door panel through a spin's collection on the flow's messages.
class FeatureUIControlMediator : public KeptViewMediator<IMediator, FeatureUIControlView> {
public:
    static constexpr const char* SOUND_SHOWUPFEATURE = "Sound_ShowUpFeature";

    std::shared_ptr<FeatureProxy> featureProxy;    // injected
    std::shared_ptr<ReelProxy> reelProxy;          // injected
    std::shared_ptr<SpinProxy> spinProxy;          // injected
    std::shared_ptr<WinProxy> winProxy;            // injected
    std::shared_ptr<SoundService> soundService;    // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;  // injected

    void SendParticleDoorEvent();
    void SetReel();
    void CheckFeatureBallEvent();
    void SendFeatureBallFlyEvent();
    void OnRetriggerComplete();
    void SendDoorShine();
    void SendDoorSymbolShake();
    // A free game coming back part-way shows the doors its earlier rounds filled.
    void OnFreeGameResume();

    void SendFeatureBallLightEvent();
    void OnFeatureNoBallComplete();
    void OnFeatureBallComplete();
    void CallShakeEvent();
    void OnShakeEnd();
    void SetBackGroundAnimation2();

private:
    void Broadcast(const char* name);
};

}  // namespace Korvane::Slot::Quastel
