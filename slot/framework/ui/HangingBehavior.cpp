#include "slot/framework/ui/HangingBehavior.h"

#include "core/Injector.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace Korvane::Slot {

void HangingBehavior::Awake() { Injector::Inject(this); }

void HangingBehavior::OnEnable() {
    if (!dependOnSlotAgent) return;
    if (autoPlayProxy && autoPlayProxy->isHanging())
        Schedule(delayTime);
    else if (usingInReplayMode && recoveryProxy && recoveryProxy->isReplay)
        Schedule(delayTime_Replay);
}

void HangingBehavior::OnDisable() { Stop(); }

void HangingBehavior::OnDestroy() { Stop(); }

// Tagged with this component, so that Stop (and a disabled or destroyed component) cancels it.
void HangingBehavior::Schedule(float delay) {
    engine::Tweens::DelayedCall(delay, engine::WeakBind(this, &HangingBehavior::Complete)).SetTarget(this);
}

void HangingBehavior::Stop() { engine::Tweens::Kill(this); }

void HangingBehavior::Complete() { onHangingComplete.Invoke(); }

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::HangingBehavior, "Korvane.Slot.HangingBehavior") {
    using Korvane::Slot::HangingBehavior;
    type.Base<engine::Behaviour>()
        .Field("dependOnSlotAgent", &HangingBehavior::dependOnSlotAgent)
        .Field("usingInReplayMode", &HangingBehavior::usingInReplayMode)
        .Field("delayTime", &HangingBehavior::delayTime)
        .Field("delayTime_Replay", &HangingBehavior::delayTime_Replay)
        .Field("autoPlayProxy", &HangingBehavior::autoPlayProxy, {{"inject"}})
        .Field("recoveryProxy", &HangingBehavior::recoveryProxy, {{"inject"}})
        .Method("Stop", &HangingBehavior::Stop);
}
