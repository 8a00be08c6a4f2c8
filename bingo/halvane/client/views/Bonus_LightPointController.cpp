/*
 * Flies a light along a curve for kFlightTime, plays a burst at the end and then reports the
 * arrival. A launcher sets OnTarget and m_TargetPosition and calls StartMoving; from there Update
 * drives the flight, then the burst's countdown, then Land. To fly a kept light again, Relaunch
 * has to come before StartMoving, because it clears the moving flag.
 */
#include "bingo/halvane/client/views/Bonus_LightPointController.h"

#include "bingo/halvane/client/views/BingoAudioManager.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Korvane::Bingo::Halvane {

ENGINE_TYPE(Bonus_LightPointController, "Korvane.Bingo.Halvane.Bonus_LightPointController") {
    using C = Bonus_LightPointController;
    type.Base<engine::Behaviour>().Field("m_OnTargetEffectObj", &C::m_OnTargetEffectObj).Field("dopath", &C::dopath);
}

namespace {
// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend, so neighbouring legs join
// without a corner.
engine::Vector3 CatmullRom(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                           const engine::Vector3& p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}
}  // namespace

void Bonus_LightPointController::SetVisible(bool value) {
    if (m_Visible == value) return;
    m_Visible = value;
    // Only the renderers on this object itself are switched; the flight and the landing go on
    // unseen.
    for (engine::Renderer* r : gameObject()->GetComponents<engine::Renderer>()) r->SetEnabled(value);
}

void Bonus_LightPointController::Start() {
    if (engine::Animation* burst = m_OnTargetEffectObj.Get()) burst->gameObject()->SetActive(false);
    BingoAudioManager::PlayBonus(BingoAudioManager::BonusAudioEffectEnum::Sound_BonusBTTrigger);
}

void Bonus_LightPointController::StartMoving() {
    // PathPoint reads four entries, so a scene list of another length is cut or filled up first.
    // The last is overwritten, which is why m_TargetPosition has to be set before this call.
    dopath.resize(4);
    dopath.back() = m_TargetPosition;
    from_ = transform()->position();
    m_CurrentTime = 0;
    moving_ = true;
}

engine::Vector3 Bonus_LightPointController::PathPoint(float t) const {
    // The start, the three path points and the target, each leg an equal share of the flight.
    const engine::Vector3 knots[] = {from_, dopath[0], dopath[1], dopath[2], dopath[3]};
    constexpr int kLegs = 4;
    // For t = 0.3 this is 1.2: leg 1, a fifth of the way from dopath[0] to dopath[1]. At t = 1 the
    // min below keeps to leg 3 at its full length, which is exactly the target.
    const float at = std::clamp(t, 0.0f, 1.0f) * kLegs;
    const int leg = std::min(static_cast<int>(at), kLegs - 1);
    // The first and last legs lack a neighbour on one side; clamping repeats the end point there.
    auto knot = [&](int i) { return knots[std::clamp(i, 0, kLegs)]; };
    return CatmullRom(knot(leg - 1), knot(leg), knot(leg + 1), knot(leg + 2), at - static_cast<float>(leg));
}

// Neither activates the object nor restores OnTarget, which Land has moved out; both are left to
// the launcher.
void Bonus_LightPointController::Relaunch() {
    arrived_ = moving_ = false;
    burstLeft_ = -1;
    m_CurrentTime = 0;
    restart_ = true;
}

void Bonus_LightPointController::Update() {
    if (restart_) {
        restart_ = false;
        Start();
    }
    if (moving_) {
        m_CurrentTime += engine::Time::deltaTime();
        transform()->SetPosition(PathPoint(m_CurrentTime / kFlightTime));
        if (m_CurrentTime >= kFlightTime) {
            moving_ = false;
            AnimationComplete();
        }
        return;
    }
    // A negative burstLeft_ means that no burst is running.
    if (burstLeft_ < 0) return;
    burstLeft_ -= engine::Time::deltaTime();
    if (burstLeft_ < 0) Land();
}

void Bonus_LightPointController::AnimationComplete() {
    BingoAudioManager::PlayBonus(BingoAudioManager::BonusAudioEffectEnum::Sound_BonusBTFlyHit);
    engine::Animation* burst = m_OnTargetEffectObj.Get();
    // Without a burst or its clip there is no length to wait for, so the light lands at once and
    // OnTarget is still called.
    if (!burst || !burst->clip) {
        Land();
        return;
    }
    burst->gameObject()->SetActive(true);
    burst->Play();
    burstLeft_ = burst->clip->length;
}

void Bonus_LightPointController::Land() {
    burstLeft_ = -1;
    // Set before the callback, so Arrived() is already true inside it. The callback is moved out
    // before it runs, so it serves this landing only and may set a new OnTarget.
    arrived_ = true;
    if (std::function<void()> target = std::move(OnTarget)) target();
    if (m_KeepWhenLanded)
        gameObject()->SetActive(false);
    else
        engine::Object::Destroy(gameObject());
}

}  // namespace Korvane::Bingo::Halvane
