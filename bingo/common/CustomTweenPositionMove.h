#pragma once

#include "bingo/common/CustomTweenBase.h"
#include "engine/runtime/Vector.h"

namespace Korvane::Bingo::Common {

// Stored in scene files; do not renumber.
enum class EMoveType { World = 0, Local = 1 };

// Tweens the own object's position; with m_RotationFollowYaw it also faces along its path in the
// horizontal plane, every frame, even while locked.
class CustomTweenPositionMove : public CustomTweenBase<engine::Vector3> {
public:
    EMoveType m_MoveType = EMoveType::World;
    bool m_RotationFollowYaw = false;

    CustomTweenPositionMove() = default;
    CustomTweenPositionMove(const CustomTweenPositionMove& other) = default;

    // Puts the object back at the origin, in world space whatever m_MoveType says.
    void BackToStart();

protected:
    engine::Vector3 SetTweenValue(float t) override;
    void Step() override;
};

}  // namespace Korvane::Bingo::Common
