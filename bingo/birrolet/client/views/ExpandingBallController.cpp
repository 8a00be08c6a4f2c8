/*
 * Reacts to the events of an expanding ball's sequence and does not start that sequence itself.
 * Awake subscribes two handlers and hides the big ball; the callback handler brings the ball in
 * and shakes the burning object, and the completion handler hides the ball again. OnDestroy takes
 * the same two handlers off the sequence.
 */
#include "bingo/birrolet/client/views/ExpandingBallController.h"

#include "bingo/base/PBDebug.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/CameraShake.h"
#include "engine/tween/TransformTweens.h"
#include "ui/effects/MotionBlurBingo.h"
#include "ui/effects/SequenceController.h"

namespace Korvane::Bingo::Birrolet {

ENGINE_TYPE(ExpandingBallController, "Korvane.Bingo.Birrolet.ExpandingBallController") {
    using C = ExpandingBallController;
    type.Base<engine::Behaviour>()
        .Field("m_ExpandingBallEffect", &C::m_ExpandingBallEffect)
        .Field("BurningObject", &C::BurningObject)
        .Field("BigBall", &C::BigBall)
        .Field("MotionBlurEffect", &C::MotionBlurEffect)
        .Field("BurningVibrato", &C::BurningVibrato)
        .Field("ShakeStrength", &C::ShakeStrength);
}

// Copies the scene values only: the playing flag starts false, and the copy subscribes for itself
// in Awake.
ExpandingBallController::ExpandingBallController(const ExpandingBallController& other)
    : engine::Behaviour(other),
      m_ExpandingBallEffect(other.m_ExpandingBallEffect),
      BurningObject(other.BurningObject),
      BigBall(other.BigBall),
      MotionBlurEffect(other.MotionBlurEffect),
      BurningVibrato(other.BurningVibrato),
      ShakeStrength(other.ShakeStrength) {}
ExpandingBallController::~ExpandingBallController() = default;

void ExpandingBallController::Awake() {
    m_IsPlayingExpandingBallEffect = false;
    Subscribe(true);
    if (MotionBlurBingo* blur = MotionBlurEffect.Get()) blur->SetEnabled(false);
    if (engine::GameObject* ball = BigBall.Get()) ball->SetActive(false);
}

// Without this the sequence would keep handlers bound to a destroyed object.
void ExpandingBallController::OnDestroy() { Subscribe(false); }

void ExpandingBallController::Subscribe(bool subscribe) {
    SequenceController* sequence = m_ExpandingBallEffect.Get();
    // Without a sequence there is nothing to subscribe to, and the controller stays idle.
    if (!sequence) return;
    using Handler = engine::Delegate<void(const std::string&)>;
    // The handlers are built anew at each call, so removal depends on binding the same object and
    // methods as when they were added.
    const Handler callback = Handler::Bind(this, &ExpandingBallController::ExpandingBallEffectCallBackEventHandler);
    const Handler complete = Handler::Bind(this, &ExpandingBallController::ExpandingBallEffectOnCompleteHandler);
    if (subscribe) {
        sequence->HandleOnSequenceCallBack.Add(callback);
        sequence->HandleOnSequenceComplete.Add(complete);
    } else {
        sequence->HandleOnSequenceCallBack.Remove(callback);
        sequence->HandleOnSequenceComplete.Remove(complete);
    }
}

void ExpandingBallController::ExpandingBallEffectCallBackEventHandler(const std::string& info) {
    PBDebug::LogWarningF("ExpandingBallEffectCallBackEventHandler info:{0}", info);
    // Any other callback text is only logged.
    if (info != "StartShaking") return;
    // Comes before the check for the burning object, so the big ball shows even when there is none
    // to shake.
    if (engine::GameObject* ball = BigBall.Get()) ball->SetActive(true);
    engine::GameObject* burning = BurningObject.Get();
    if (!burning) return;
    auto* shaker = burning->GetComponent<engine::CameraShake>();
    // Added on first need and found again on later runs, so shakers do not pile up on the object.
    if (!shaker) shaker = burning->AddComponent<engine::CameraShake>();
    shaker->amount = ShakeStrength;
    shaker->Shake(0.96f);
    engine::TweenScale(burning->transform(), 1.25f, 0.2f);
}

void ExpandingBallController::ExpandingBallEffectOnCompleteHandler(const std::string& info) {
    PBDebug::LogWarningF("ExpandingBallEffectOnCompleteHandler info:{0}", info);
    // Runs for any completion text, as the info is only logged.
    m_IsPlayingExpandingBallEffect = false;
    if (engine::GameObject* ball = BigBall.Get()) ball->SetActive(false);
}

}  // namespace Korvane::Bingo::Birrolet
