#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/tween/Tween.h"
#include "slot/framework/autoplay/AutoPlayProxy.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/games/Wexalon/FeatureProxy.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Korvane::Slot::Wexalon {

// Picks a face-down card for the player after a while when auto-play (or, if allowed, a replay)
// runs; the delay counts real time. Disabling it drops the pending pick.
class WexalonHangingBehavior : public engine::Behaviour {
public:
    struct CardSelectEvent {
        int32_t index = 0;
    };

    bool dependOnSlotAgent = true;
    bool usingInReplayMode = false;
    float delayTime = 10;
    float delayTime_Replay = 2.5f;
    std::function<void(int32_t)> onHangingComplete;
    std::shared_ptr<AutoPlayProxy> autoPlayProxy;  // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;  // injected
    std::shared_ptr<FeatureProxy> featureProxy;    // injected

    void Stop();
    bool IsPending() const { return pending_.IsActive(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    void Schedule(float seconds);
    engine::Tween pending_;
};

}  // namespace Korvane::Slot::Wexalon
