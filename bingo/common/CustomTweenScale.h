#pragma once

#include "bingo/common/CustomTweenBase.h"
#include "engine/runtime/Vector.h"

namespace Korvane::Bingo::Common {

// Tweens the own object's local scale. Its update callback receives the zero vector, which
// callers rely on only as a step signal.
class CustomTweenScale : public CustomTweenBase<engine::Vector3> {
public:
    CustomTweenScale() = default;
    CustomTweenScale(const CustomTweenScale& other) = default;

protected:
    engine::Vector3 SetTweenValue(float t) override;
};

}  // namespace Korvane::Bingo::Common
