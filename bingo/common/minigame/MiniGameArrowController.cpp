/*
 * Drives one arrow from launch to impact. StartPlay aims the move tween and hooks MoveFinish to
 * its end; MoveFinish swaps the visuals, starts the shake tween and tells the listeners of
 * HittedAction; UpdateRotateShack then turns the arrow as the shake runs. The two last steps share
 * m_StartRot, which must be stored before the shake begins.
 */
#include "bingo/common/minigame/MiniGameArrowController.h"

#include "bingo/base/PBDebug.h"
#include "engine/object/Transform.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Random.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::MiniGameArrowController, "Korvane.Bingo.Common.MiniGameArrowController") {
    using C = Korvane::Bingo::Common::MiniGameArrowController;
    type.Base<Behaviour>()
        .Field("m_TweenMove", &C::m_TweenMove)
        .Field("m_TweenFloat", &C::m_TweenFloat)
        .Field("m_TrailEffect", &C::m_TrailEffect)
        .Field("m_HittedEffect", &C::m_HittedEffect)
        .Field("m_ArrowPic", &C::m_ArrowPic)
        .Field("m_ArrowPointPic", &C::m_ArrowPointPic);
}

namespace Korvane::Bingo::Common {

// HittedAction and m_StartRot are left at their defaults, so a copied arrow does not report its
// hit to the listeners of its source.
MiniGameArrowController::MiniGameArrowController(const MiniGameArrowController& other)
    : Behaviour(other),
      m_TweenMove(other.m_TweenMove),
      m_TweenFloat(other.m_TweenFloat),
      m_TrailEffect(other.m_TrailEffect),
      m_HittedEffect(other.m_HittedEffect),
      m_ArrowPic(other.m_ArrowPic),
      m_ArrowPointPic(other.m_ArrowPointPic) {}

void MiniGameArrowController::Awake() {
    if (ParticleSystem* hit = m_HittedEffect.Get()) hit->gameObject()->SetActive(false);
}

void MiniGameArrowController::StartPlay(float x, float y, float z) {
    (void)y;
    CustomTweenPositionMove* flight = m_TweenMove.Get();
    if (!flight) {
        PBDebug::Log("arrow \"" + gameObject()->name() + "\" has no flight tween: check its set-up");
        return;
    }
    // The flight starts wherever the arrow stands now; only x and z are handed over.
    const Vector3 from = transform()->position();
    flight->m_OriginValue.x = from.x;
    flight->m_OriginValue.z = from.z;
    flight->m_TargetValue.x = x;
    flight->m_TargetValue.z = z;
    // Clearing first keeps a second StartPlay from running MoveFinish twice at the end of one
    // flight.
    flight->m_FinishMethod.Clear();
    flight->m_FinishMethod.Add(engine::WeakBind(this, &MiniGameArrowController::MoveFinish));
    flight->ResetTime();
    flight->SetEnabled(true);
}

void MiniGameArrowController::MoveFinish() {
    if (GameObject* pic = m_ArrowPic.Get())
        if (Renderer* renderer = pic->GetComponent<Renderer>())
            if (std::shared_ptr<Material> material = renderer->material()) material->SetMainTextureOffset({0.4f, 0});
    // Stored before the shake starts, because each shake step is computed from this angle.
    m_StartRot = transform()->eulerAngles();
    if (GameObject* point = m_ArrowPointPic.Get()) point->SetActive(true);
    if (CustomTweenFloat* shake = m_TweenFloat.Get()) {
        shake->m_UpdateMethod.Clear();
        shake->m_UpdateMethod.Add(engine::WeakBind(this, &MiniGameArrowController::UpdateRotateShack));
        shake->ResetTime();
        shake->SetEnabled(true);
    }
    if (ParticleSystem* hit = m_HittedEffect.Get()) {
        hit->gameObject()->SetActive(true);
        if (!hit->isPlaying()) hit->Play();
    }
    if (ParticleSystem* trail = m_TrailEffect.Get()) trail->gameObject()->SetActive(false);
    // Comes last, so listeners find the arrow already in its struck state.
    HittedAction.Invoke();
}

// The offset is applied to the stored angle, not the current one, so steps never add up. With a
// start y of 90, a draw of -12 and a value of 0.5, y becomes 84; a value of 0 gives the start
// angle back.
void MiniGameArrowController::UpdateRotateShack(float value) {
    const auto r = static_cast<float>(Random::Global().Next(-20, 20));
    transform()->SetEulerAngles(Vector3(m_StartRot.x, m_StartRot.y + r * value, m_StartRot.z));
}

}  // namespace Korvane::Bingo::Common
