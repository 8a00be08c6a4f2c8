/*
 * Runs a skeletal figure's clips and keeps a background speed number. Start fetches the figure and
 * subscribes EatCandyTrigger to its user triggers; PlayCandyEat and PlayCandyHold then begin or
 * end a sequence, and the tags fired by the clips pick what follows. Clip changes go through
 * PlayAnimation, which records the name in m_CurrentPlayingAnimation. The background side is
 * separate: an index selects a wait and then a speed.
 */
#include "bingo/fennick/client/views/FennickDollController.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/object/GameObject.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"

namespace Korvane::Bingo::Fennick {

ENGINE_TYPE(FennickDollController, "Korvane.Bingo.Fennick.FennickDollController") {
    using C = FennickDollController;
    type.Base<engine::Behaviour>()
        .Field("m_AnimIdle", &C::m_AnimIdle)
        .Field("m_AnimIdleCloseEye", &C::m_AnimIdleCloseEye)
        .Field("m_AnimEat", &C::m_AnimEat)
        .Field("m_AnimHold", &C::m_AnimHold)
        .Field("m_BackGroundAnimation", &C::m_BackGroundAnimation)
        .Field("m_HoldsPriticleSystem", &C::m_HoldsPriticleSystem)
        .Field("m_BingoNumber15WaitTime", &C::m_BingoNumber15WaitTime)
        .Field("m_BingoNumber16WaitTime", &C::m_BingoNumber16WaitTime)
        .Field("m_BingoBackgroundWaitTime", &C::m_BingoBackgroundWaitTime)
        .Field("m_SuperSquareGroundSpeed", &C::m_SuperSquareGroundSpeed)
        .Field("m_iCastleBackGroundSpeed", &C::m_iCastleBackGroundSpeed)
        .Field("m_BingoBackGroundSpeed", &C::m_BingoBackGroundSpeed)
        .Method("SwitchPlayAnimation", &C::SwitchPlayAnimation)
        .Method("PlayCandyEat", &C::PlayCandyEat)
        .Method("PlayCandyHold", &C::PlayCandyHold)
        .Method("PlayBackGroundAnimation", &C::PlayBackGroundAnimation)
        .Method("PlayBackGroundAnimationWaitOver", &C::PlayBackGroundAnimationWaitOver);
}

// Copies the set-up fields only. The figure, the current clip name, the free flag, the hold flag
// and the current speed begin at their defaults, and the copy's own Start finds its figure.
FennickDollController::FennickDollController(const FennickDollController& other)
    : Behaviour(other),
      m_AnimIdle(other.m_AnimIdle),
      m_AnimIdleCloseEye(other.m_AnimIdleCloseEye),
      m_AnimEat(other.m_AnimEat),
      m_AnimHold(other.m_AnimHold),
      m_BackGroundAnimation(other.m_BackGroundAnimation),
      m_HoldsPriticleSystem(other.m_HoldsPriticleSystem),
      m_BingoNumber15WaitTime(other.m_BingoNumber15WaitTime),
      m_BingoNumber16WaitTime(other.m_BingoNumber16WaitTime),
      m_BingoBackgroundWaitTime(other.m_BingoBackgroundWaitTime),
      m_SuperSquareGroundSpeed(other.m_SuperSquareGroundSpeed),
      m_iCastleBackGroundSpeed(other.m_iCastleBackGroundSpeed),
      m_BingoBackGroundSpeed(other.m_BingoBackGroundSpeed) {}

void FennickDollController::Start() {
    m_BoneAnimation = GetComponent<engine::SkeletonAnimation>();
    if (engine::SkeletonAnimation* figure = m_BoneAnimation.Get()) {
        figure->RegisterUserTriggerDelegate(engine::WeakBind(this, &FennickDollController::EatCandyTrigger));
        // Seeds the name PlayAnimation compares with, so a request for the clip already set on the
        // figure does not restart it.
        m_CurrentPlayingAnimation = figure->AnimationName();
    }
}

void FennickDollController::SwitchPlayAnimation(bool value) {
    if (engine::SkeletonAnimation* figure = m_BoneAnimation.Get()) figure->timeScale = value ? 30.0f : 0.0f;
}

void FennickDollController::PlayCandyEat(bool isStart) {
    // While the flag is false, "Idle" triggers are ignored, so a sequence is not cut short. With
    // the default names, PlayCandyEat(true) plays "EatStart", the "EatLoop" trigger moves on to
    // the loop, and PlayCandyEat(false) plays "EatEnd", whose "Idle" trigger may then bring the
    // idle back.
    isFreeToAnimation = !isStart;
    PlayAnimation(m_AnimEat + (isStart ? "Start" : "End"), false);
}

void FennickDollController::PlayCandyHold(bool isStart) {
    engine::SkeletonAnimation* figure = m_BoneAnimation.Get();
    // Logging does not end the call: the flag still changes, and PlayAnimation makes its own check
    // of the figure before using it.
    if (!figure || !figure->valid() || !figure->AnimationState()->GetCurrent(0))
        engine::Log::Error("FennickDollController", "Animation Error");
    isFreeToAnimation = !isStart;
    PlayAnimation(m_AnimHold + (isStart ? "Start" : "End"), false);
}

void FennickDollController::EatCandyTrigger(const engine::skeleton::UserTriggerEvent& userTriggerEvent) {
    const std::string& tag = userTriggerEvent.tag;
    if (tag == "EatLoop") {
        PlayAnimation(m_AnimEat + "Loop", false);
    } else if (tag == "Idle") {
        // A draw of exactly 0.2 or more takes the plain idle, a lower one the closed eyes. Drawing
        // the clip already playing leaves it looping until a later trigger draws again.
        if (isFreeToAnimation)
            PlayAnimation(engine::Random::Global().Value() >= 0.2f ? m_AnimIdle : m_AnimIdleCloseEye, false);
    } else if (tag == "HoldLoop") {
        PlayAnimation(m_AnimHold + "Loop", false);
    }
}

void FennickDollController::BackGroundTrigger(const engine::skeleton::UserTriggerEvent& userTriggerEvent) {
    if (userTriggerEvent.tag != "Idle") return;
    // With the hold flag set, one "Idle" trigger is spent on clearing it and the speed stays; the
    // next one sets 34.3.
    if (m_IsPlayingHold)
        m_IsPlayingHold = false;
    else
        m_CurrentBackGroundSpeed = 34.3f;
}

// The figure's mixes are instant, with or without a cross-fade asked for.
void FennickDollController::PlayAnimation(const std::string& animationName, bool /*isNotToUseCrossFade*/) {
    // Names are compared, not playback state: asking for "EatStart" twice running does nothing the
    // second time, even if the clip has ended.
    if (animationName == m_CurrentPlayingAnimation) return;
    engine::SkeletonAnimation* figure = m_BoneAnimation.Get();
    // Leaving before the name is recorded keeps it at the last clip really set, so a failed
    // request can be tried again.
    if (!figure || !figure->valid() || !figure->skeletonDataAsset->FindAnimation(animationName)) return;
    // With the defaults, "EatLoop" repeats by its ending and "Idle_CloseEyes" by its beginning,
    // while "HoldEnd" plays once. A closed-eye clip must therefore start with m_AnimIdle's text,
    // and an empty m_AnimIdle would make every clip repeat.
    const bool repeats = animationName.ends_with("Loop") || animationName.starts_with(m_AnimIdle);
    figure->AnimationState()->SetAnimation(0, animationName, repeats);
    m_CurrentPlayingAnimation = animationName;
}

void FennickDollController::PlayBackGroundAnimation(int32_t index) {
    float delay = 0;
    switch (index) {
        case 17: delay = m_BingoBackgroundWaitTime; break;
        case 16: delay = m_BingoNumber16WaitTime; break;
        case 15: delay = m_BingoNumber15WaitTime; break;
        default: break;
    }
    // A zero wait sets the speed within this call. By default 17 waits 0.8 seconds and 15 and 16
    // do not wait; any other index also lands here with zero and changes nothing.
    if (delay != 0)
        StartCoroutine(SetSpeedAfter(delay, index));
    else
        PlayBackGroundAnimationWaitOver(index);
}

void FennickDollController::PlayBackGroundAnimationWaitOver(int32_t index) {
    switch (index) {
        case 17: m_CurrentBackGroundSpeed = m_BingoBackGroundSpeed; break;
        case 16: m_CurrentBackGroundSpeed = m_iCastleBackGroundSpeed; break;
        case 15: m_CurrentBackGroundSpeed = m_SuperSquareGroundSpeed; break;
        default: break;
    }
}

// Both parameters are taken by value, so they outlive the caller across the wait. The speed field
// is read only afterwards, and of overlapping waits the last to finish decides.
engine::Coroutine FennickDollController::SetSpeedAfter(float seconds, int32_t index) {
    co_yield engine::WaitForSeconds(seconds);
    PlayBackGroundAnimationWaitOver(index);
}

}  // namespace Korvane::Bingo::Fennick
