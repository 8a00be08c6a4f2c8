#pragma once

#include "engine/object/Behaviour.h"
#include "engine/ui/UIEvent.h"
#include "slot/framework/autoplay/AutoPlayProxy.h"
#include "slot/framework/models/RecoveryProxy.h"

#include <memory>

namespace Korvane::Slot {

// Continues a screen that waits for the player on its own: enabled while auto play runs (or,
// when asked, while a restored round is replayed), it raises onHangingComplete after a delay.
class HangingBehavior : public engine::Behaviour {
public:
    bool dependOnSlotAgent = true;
    bool usingInReplayMode = false;
    float delayTime = 10;
    float delayTime_Replay = 2.5f;
    engine::Event<> onHangingComplete;
    std::shared_ptr<AutoPlayProxy> autoPlayProxy;  // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;  // injected

    HangingBehavior() = default;
    HangingBehavior(const HangingBehavior&) = default;

    void Stop();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Schedule(float delay);
    void Complete();
};

}  // namespace Korvane::Slot
