#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/autoplay/AutoPlayProxy.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/games/Corvellin/FeatureProxy_Corvellin.h"

#include <memory>
#include <optional>
#include <string>

namespace Korvane::Slot::Corvellin {

class MultiplierView;

class MultiplierMediator : public IMediator {
public:
    engine::Ref<MultiplierView> view;
    std::shared_ptr<FeatureProxy_Corvellin> featureProxy;  // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;          // injected
    std::shared_ptr<AutoPlayProxy> autoPlayProxy;          // injected: under auto play a face is picked for the player
    bool myShakeFlag = false;

    void Register(IView* view) override;
    bool IsAutoPlaying() const { return autoPlayProxy && autoPlayProxy->isHanging(); }

    void OnCheckMultiplier();
    void OnRecoveryStart();
    void OnScreenShakeComplete();
    void RequestShake();
    void WheelSpinComplete();

    // The multiplier a recovery record's text names, or none when it is no multiplier.
    static std::optional<int32_t> RecoveredMultiplier(const std::string& extraInfo);
};

}  // namespace Korvane::Slot::Corvellin
