#pragma once

#include "bingo/common/CustomTweenFloat.h"
#include "bingo/common/CustomTweenPositionMove.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"

namespace Korvane::Bingo::Common {

// One arrow: flies to its aim, then shows its struck picture and shakes.
class MiniGameArrowController : public engine::Behaviour {
public:
    engine::MulticastDelegate<void()> HittedAction;
    engine::Ref<CustomTweenPositionMove> m_TweenMove;
    engine::Ref<CustomTweenFloat> m_TweenFloat;
    engine::Vector3 m_StartRot;
    engine::Ref<engine::ParticleSystem> m_TrailEffect;
    engine::Ref<engine::ParticleSystem> m_HittedEffect;
    engine::Ref<engine::GameObject> m_ArrowPic;
    engine::Ref<engine::GameObject> m_ArrowPointPic;

    MiniGameArrowController() = default;
    MiniGameArrowController(const MiniGameArrowController& other);

    // The flight keeps the y values set in the scene.
    void StartPlay(float x, float y, float z);
    void MoveFinish();
    void UpdateRotateShack(float value);

protected:
    void Awake() override;
};

}  // namespace Korvane::Bingo::Common
