#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Zellarine/AnimatedShowPart.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Zellarine {

class ArrowAnimationMediator;

// The arrow: holds while the archer draws, then flies, grows and vanishes.
class ArrowAnimationView : public AnimatedShowPart {
public:
    // The powerful hold follows the hold this long after, in real time, from three wilds up.
    static constexpr float POWERFUL_DELAY = 1.53f;

    std::shared_ptr<ArrowAnimationMediator> mediator;  // injected
    engine::Ref<engine::GameObject> ViewMask;          // not used
    std::string ArrowStartClip;
    std::string ArrowHoldClip;
    std::string ArrowShotClip;
    std::string ArrowHoldPowerFul;
    engine::Vector3 ArrowStartScale{1, 1, 1};  // not used
    engine::Vector3 ArrowTargetScale{1, 1, 1};
    float ArrowDuration = 0.05f;
    engine::Vector3 ArrowAngles{0, 0, 0};

    ArrowAnimationView() = default;
    ArrowAnimationView(const ArrowAnimationView&) = default;

    // Animation call.
    void PlayArrowStart();
    void PlayArrowHolding(int32_t count);
    void PlayArrowShot();
    void playArrowAnimation();
    void Show();
    void Hide();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<engine::Tween> tweens_;
};

}  // namespace Korvane::Slot::Zellarine
