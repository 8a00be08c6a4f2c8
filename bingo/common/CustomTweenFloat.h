#pragma once

#include "bingo/common/CustomTweenBase.h"

namespace Korvane::Bingo::Common {

// Tweens a float that only its update callback uses; the ends are returned exactly.
class CustomTweenFloat : public CustomTweenBase<float> {
public:
    CustomTweenFloat() = default;
    CustomTweenFloat(const CustomTweenFloat& other) = default;

    // A one-pass tween under "TimmerStorage"; its object is destroyed after the caller's finish.
    static CustomTweenFloat* CreateTweenFloat(float beginValue, float targetValue, float time,
                                              engine::Delegate<void(float)> updateMethod,
                                              engine::Delegate<void()> finishMethod);

protected:
    float SetTweenValue(float t) override;
};

}  // namespace Korvane::Bingo::Common
