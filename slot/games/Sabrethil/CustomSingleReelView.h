#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "slot/framework/reels/SingleReelView.h"

#include <optional>

namespace Korvane::Slot::Sabrethil {

// A reel column that may run reversed: in its first reversed spin it rolls only once a short
// start move has eased its rolling root into place, which gives the turned reel a beat to settle.
class CustomSingleReelView : public SingleReelView {
public:
    std::optional<engine::AnimationCurve> reverseCurve;
    float reverseCurveTime = 0.25f;
    bool hasReverseDamped = false;  // the start move has completed; cleared when the reel turns back

    CustomSingleReelView() = default;
    CustomSingleReelView(const CustomSingleReelView& other);

    void SetReverseCurve(std::optional<engine::AnimationCurve> curve, float time);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartReverseMove(int32_t reel);

    engine::Tween reverseTween_;
};

}  // namespace Korvane::Slot::Sabrethil
