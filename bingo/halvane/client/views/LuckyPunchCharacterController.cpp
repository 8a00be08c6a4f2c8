/*
 * Plays the boxer's clips by name and keeps its particle in step with them. Each request goes
 * through PlayAnimation, which records the clip, plays it and switches the particle. Update
 * watches for the clip to stop and then calls PlayIdle, which picks the follow-up from the
 * recorded clip and the ready flag.
 */
#include "bingo/halvane/client/views/LuckyPunchCharacterController.h"

#include "engine/anim/Animation.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Bingo::Halvane {

ENGINE_TYPE(LuckyPunchCharacterController, "Korvane.Bingo.Halvane.LuckyPunchCharacterController") {
    using C = LuckyPunchCharacterController;
    type.Base<engine::Behaviour>()
        .Field("m_SquintParticle", &C::m_SquintParticle)
        .Method("PlayIdle", &C::PlayIdle)
        .Method("StartPlaySquint", &C::StartPlaySquint)
        .Method("PlayLuckyPunch", &C::PlayLuckyPunch)
        .Method("CloseParticle", &C::CloseParticle);
}

using Clip = LuckyPunchCharacterController::ELuckyPunchCharacterAnimation;

const char* LuckyPunchCharacterController::ClipName(ELuckyPunchCharacterAnimation aniType) {
    switch (aniType) {
        case Clip::Idle: return "Idle";
        case Clip::Idle_combat: return "Idle_combat";
        case Clip::HookUp_R: return "HookUp_R";
        case Clip::Squint_Start: return "Squint_Start";
        case Clip::Squint_Loop: return "Squint_Loop";
        case Clip::Squint_End: return "Squint_End";
    }
    // Reached only by a number outside the enum, such as one cast from an integer.
    return "Idle";
}

engine::Animation* LuckyPunchCharacterController::Clips() { return GetComponent<engine::Animation>(); }

void LuckyPunchCharacterController::SetIsReadyLuckyPunch(bool value) {
    if (m_IsReadyLuckyPunch == value) return;
    m_IsReadyLuckyPunch = value;
    // The new stance is asked for at once, whatever clip is current. During Squint_Start, though,
    // PlayIdle goes on to Squint_Loop, and the stance shows only at a later idle.
    PlayIdle();
}

void LuckyPunchCharacterController::PlayAnimation(ELuckyPunchCharacterAnimation aniType) {
    // Recorded even without an Animation component, because PlayIdle decides by it.
    m_CurrentPlayingAnimation = aniType;
    if (engine::Animation* clips = Clips()) clips->Play(ClipName(aniType));
    const bool particle = aniType == Clip::HookUp_R || aniType == Clip::Squint_Start || aniType == Clip::Squint_Loop;
    if (engine::GameObject* p = m_SquintParticle.Get()) p->SetActive(particle);
}

void LuckyPunchCharacterController::PlayIdle() {
    // The squint's start leads into its loop instead of an idle. Once recorded as Squint_Loop, the
    // next call falls through to the stance's idle.
    if (m_CurrentPlayingAnimation == Clip::Squint_Start)
        PlayAnimation(Clip::Squint_Loop);
    else
        PlayAnimation(m_IsReadyLuckyPunch ? Clip::Idle_combat : Clip::Idle);
}

void LuckyPunchCharacterController::CloseParticle() {
    if (engine::GameObject* p = m_SquintParticle.Get()) p->SetActive(false);
}

// True while any clip plays, not just the punch; Update relies on that to leave every running clip
// alone.
bool LuckyPunchCharacterController::IsplayingLuckyPunch() {
    engine::Animation* clips = Clips();
    return clips && clips->isPlaying();
}

void LuckyPunchCharacterController::Start() {
    if (m_IsReadyLuckyPunch) {
        // Readiness set before Start is dropped here, so the caller has to set it again
        // afterwards.
        m_IsReadyLuckyPunch = false;
        PlayIdle();
    }
    CloseParticle();
}

void LuckyPunchCharacterController::Update() {
    if (!IsplayingLuckyPunch()) PlayIdle();
}

}  // namespace Korvane::Bingo::Halvane
