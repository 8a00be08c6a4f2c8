#include "ui/effects/AnimManagerBasic.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

ENGINE_TYPE(AnimManagerBasic, "AnimManagerBasic") {
    type.Base<Behaviour>()
        .Field("animators", &AnimManagerBasic::animators)
        .Field("m_Note", &AnimManagerBasic::m_Note)
        .Method("Ready", &AnimManagerBasic::Ready)
        .Method("Play", &AnimManagerBasic::Play)
        .Method("Stop", &AnimManagerBasic::Stop);
}
ENGINE_TYPE(BonusTextAnimMag, "BonusTextAnimMag") {
    type.Base<AnimManagerBasic>()
        .Field("rewardFX", &BonusTextAnimMag::rewardFX)
        .Field("lightFXPos", &BonusTextAnimMag::lightFXPos)
        .Field("coinEndPos", &BonusTextAnimMag::coinEndPos)
        .Field("coinTurnDir", &BonusTextAnimMag::coinTurnDir)
        .Method("PlayCollectCoin", &BonusTextAnimMag::PlayCollectCoin);
}
ENGINE_TYPE(AnimConnect, "AnimConnect") {
    type.Base<Behaviour>()
        .Field("bonusTextAnimMag", &AnimConnect::bonusTextAnimMag)
        .Method("Play", &AnimConnect::Play)
        .Method("Stop", &AnimConnect::Stop)
        .Method("PlayCollectCoin", &AnimConnect::PlayCollectCoin);
}
ENGINE_TYPE(AutoTriggerAnimatorView, "AutoTriggerAnimatorView") {
    type.Base<Behaviour>().Field("triggerName", &AutoTriggerAnimatorView::triggerName).Field("delayTime", &AutoTriggerAnimatorView::delayTime);
}

namespace {

BonusTextAnimMag::CoinLauncher& Launcher() {
    static BonusTextAnimMag::CoinLauncher launcher;
    return launcher;
}

std::function<Vector3(int32_t)>& LightPositionOf() {
    static std::function<Vector3(int32_t)> positionOf;
    return positionOf;
}

const char* TriggerName(AnimManagerBasic::TriggerState state) {
    switch (state) {
        case AnimManagerBasic::TriggerState::Ready: return "Ready";
        case AnimManagerBasic::TriggerState::Play: return "Play";
        case AnimManagerBasic::TriggerState::Stop: return "Stop";
    }
    return "Ready";
}

}  // namespace

void AnimManagerBasic::Fire(TriggerState state, bool playing) {
    _isPlaying = playing;
    _animState = state;
    for (Ref<Animator>& animator : animators)
        if (Animator* live = animator.Get()) live->SetTrigger(TriggerName(state));
}

void AnimManagerBasic::Ready() { Fire(TriggerState::Ready, true); }
void AnimManagerBasic::Play() { Fire(TriggerState::Play, true); }
void AnimManagerBasic::Stop() { Fire(TriggerState::Stop, false); }
std::string AnimManagerBasic::AnimState() const { return TriggerName(_animState); }

void BonusTextAnimMag::SetCoinLauncher(CoinLauncher launcher) { Launcher() = std::move(launcher); }
void BonusTextAnimMag::SetLightPositionOf(std::function<Vector3(int32_t)> positionOf) { LightPositionOf() = std::move(positionOf); }

void BonusTextAnimMag::Play() { AnimManagerBasic::Play(); }

void BonusTextAnimMag::Stop() {
    gameObject()->SetActive(false);
    Object::Destroy(gameObject());
}

void BonusTextAnimMag::SetLightFXPos() {
    if (RectTransform* light = lightFXPos.Get(); light && LightPositionOf()) light->SetPosition(LightPositionOf()(rewardFX));
}

void BonusTextAnimMag::SetLightFXPos(Transform* startPos) {
    if (RectTransform* light = lightFXPos.Get(); light && startPos) light->SetPosition(startPos->position());
}

void BonusTextAnimMag::SetLightFXPos(Transform* startPos, Transform* endPos, Vector2 turnDir) {
    SetLightFXPos(startPos);
    if (RectTransform* end = coinEndPos.Get(); end && endPos) end->SetPosition(endPos->position());
    coinTurnDir = turnDir;
}

void BonusTextAnimMag::PlayCollectCoin() {
    if (!Launcher()) return;
    GameObject* canvas = GameObject::FindWithTag("MainCanvas");
    Transform* parent = canvas ? canvas->transform() : nullptr;
    switch (rewardFX) {
        case CustomStartEndPos: Launcher()(parent, rewardFX, lightFXPos.Get(), coinEndPos.Get(), coinTurnDir, ScrollMoney, MotionFinishCallBack); break;
        case CustomStartPos: Launcher()(parent, rewardFX, lightFXPos.Get(), nullptr, Vector2(), ScrollMoney, MotionFinishCallBack); break;
        default: Launcher()(parent, rewardFX, nullptr, nullptr, Vector2(), ScrollMoney, MotionFinishCallBack); break;
    }
}

void AnimConnect::Play() {
    if (BonusTextAnimMag* mag = bonusTextAnimMag.Get()) mag->Play();
}
void AnimConnect::Stop() {
    if (BonusTextAnimMag* mag = bonusTextAnimMag.Get()) mag->Stop();
}
void AnimConnect::PlayCollectCoin() {
    if (BonusTextAnimMag* mag = bonusTextAnimMag.Get()) mag->PlayCollectCoin();
}

void AutoTriggerAnimatorView::Awake() { animator = GetComponent<Animator>(); }

void AutoTriggerAnimatorView::OnEnable() { StartCoroutine(Repeat()); }

void AutoTriggerAnimatorView::OnDisable() { StopAllCoroutines(); }

Coroutine AutoTriggerAnimatorView::Repeat() {
    for (;;) {
        co_yield WaitForSeconds(delayTime);
        if (Animator* live = animator.Get()) live->SetTrigger(triggerName);
    }
}
