/*
 * Declares the mediator between the free game's messages and the wild multiplier view. Some
 * methods answer messages, while others are steps of the card feature that are called directly.
 */
#pragma once

#include "slot/framework/autoplay/AutoPlayProxy.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/ui/CameraProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Drosmere/FeatureProxy_Drosmere.h"
#include "slot/games/Drosmere/WildMultiplierView.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Drosmere {

class WildMultiplierMediator : public KeptViewMediator<IMediator, WildMultiplierView> {
public:
    // The injected proxies may be null; the methods test those they need before use.
    std::shared_ptr<FeatureProxy_Drosmere> featureProxy;  // injected
    std::shared_ptr<CameraProxy> cameraProxy;             // injected
    std::shared_ptr<WinProxy> winProxy;                   // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;         // injected
    std::shared_ptr<SpinProxy> spinProxy;                 // injected
    std::shared_ptr<AutoPlayProxy> autoPlayProxy;         // injected: under auto play the card is picked for the player

    void FreeGameInit();
    // A free game left in play comes back with the multipliers its cards raised.
    void OnFreeGameResume();
    void UpdateWildMultiples();
    void WildLogoPlay();
    void WildLogoStop();
    void StartFeature();
    void PlayOpenBoxAnim();
    void StartShowCard();
    // Runs after the cards are shown, or in their place when they cannot be.
    void OpenFinish();
    // Ends the selection and tells the listeners; it works without a view as well.
    void CompleteSelectCard();
    void SetMultipleImage();
    void Request32xEffect();
    void RespinCloseFeatureObj();
    void OpenFeatureObj();
    // Stores the level in the camera proxy and then broadcasts the request.
    void RequestShake(int32_t level);
    // May return null, so callers have to check.
    std::shared_ptr<RecoveryProxy> GetRecoveryProxy() const { return recoveryProxy; }
    // False when there is no auto play proxy, which leaves the pick to the player.
    bool IsAutoPlaying() const { return autoPlayProxy && autoPlayProxy->isHanging(); }
};

}  // namespace Korvane::Slot::Drosmere
