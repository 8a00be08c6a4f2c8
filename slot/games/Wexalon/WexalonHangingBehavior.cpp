#include "slot/games/Wexalon/WexalonHangingBehavior.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace Korvane::Slot::Wexalon {

void WexalonHangingBehavior::Awake() { Injector::Inject(this); }

void WexalonHangingBehavior::OnEnable() {
    if (!dependOnSlotAgent) return;
    if (autoPlayProxy && autoPlayProxy->isAutoPlaying())
        Schedule(delayTime);
    else if (recoveryProxy && recoveryProxy->isReplay && usingInReplayMode)
        Schedule(delayTime_Replay);
}

void WexalonHangingBehavior::Schedule(float seconds) {
    Stop();
    pending_ = engine::Tweens::DelayedCall(
        seconds,
        [this] {
            pending_ = {};
            if (onHangingComplete && featureProxy) onHangingComplete(featureProxy->GetUnselectedRandomCardIndex());
        },
        true);
}

void WexalonHangingBehavior::Stop() {
    if (pending_.IsActive()) pending_.Kill();
    pending_ = {};
}

}  // namespace Korvane::Slot::Wexalon

ENGINE_TYPE(Korvane::Slot::Wexalon::WexalonHangingBehavior, "Korvane.Slot.Wexalon.WexalonHangingBehavior") {
    using Korvane::Slot::Wexalon::WexalonHangingBehavior;
    type.Base<engine::Behaviour>()
        .Field("dependOnSlotAgent", &WexalonHangingBehavior::dependOnSlotAgent)
        .Field("usingInReplayMode", &WexalonHangingBehavior::usingInReplayMode)
        .Field("delayTime", &WexalonHangingBehavior::delayTime)
        .Field("delayTime_Replay", &WexalonHangingBehavior::delayTime_Replay)
        .Field("autoPlayProxy", &WexalonHangingBehavior::autoPlayProxy, {{"inject"}})
        .Field("recoveryProxy", &WexalonHangingBehavior::recoveryProxy, {{"inject"}})
        .Field("featureProxy", &WexalonHangingBehavior::featureProxy, {{"inject"}});
}
