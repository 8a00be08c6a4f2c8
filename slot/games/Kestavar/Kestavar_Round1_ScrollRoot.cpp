#include "slot/games/Kestavar/Kestavar_Round1_ScrollRoot.h"

#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Kestavar/KestavarLockWildView.h"
#include "slot/games/Kestavar/KestavarLockWildViewMediator.h"

namespace Korvane::Slot::Kestavar {

namespace {

// The times of the bar's steps, in seconds.
constexpr float kOpenTurn = 0.6f, kOpenPause = 0.25f, kOpenSlide = 1.0f;
constexpr float kFirstDart = 0.4f, kNextDart = 0.01f, kDartFlight = 0.1f;
constexpr float kRollUp = 0.7f, kFold = 0.1f, kToHolder = 0.2f, kHolderSlide = 0.2f;
constexpr float kScaleWait = 0.3f, kScaleTime = 0.2f;
constexpr float kFiledStep = 0.5f;

}  // namespace

void Kestavar_Round1_ScrollRoot::Awake() {
    if (CloseScrollRoot) closeScrollInitPos_ = CloseScrollRoot->localPosition();
}

void Kestavar_Round1_ScrollRoot::OnEnable() { ResetView(); }

void Kestavar_Round1_ScrollRoot::OnDisable() {
    engine::Tweens::Kill(this);
    // A count cut short still ends, so the spin waiting for it goes on.
    if (counting_) Finished();
}

void Kestavar_Round1_ScrollRoot::OnDestroy() { engine::Tweens::Kill(this); }

void Kestavar_Round1_ScrollRoot::ShowSlots(int32_t lit) {
    for (size_t slot = 0; slot < surikenTarget.size(); ++slot)
        if (surikenTarget[slot]) surikenTarget[slot]->SetActive(static_cast<int32_t>(slot) < lit);
}

std::vector<engine::SpriteRenderer*> Kestavar_Round1_ScrollRoot::Sprites(bool hiddenToo) const {
    std::vector<engine::SpriteRenderer*> sprites =
        scroll ? scroll->GetComponentsInChildren<engine::SpriteRenderer>(hiddenToo)
               : std::vector<engine::SpriteRenderer*>{};
    if (ScrollTitle) sprites.push_back(ScrollTitle.Get());
    return sprites;
}

void Kestavar_Round1_ScrollRoot::ResetView() {
    engine::Tweens::Kill(this);
    alreadyCount = needCount = kestavarCount = 0;
    isBig = false;
    awaitingNewScroll_ = counting_ = false;
    ShowSlots(0);
    if (newScrollEffect) newScrollEffect->SetActive(false);
    if (CloseScrollRoot) CloseScrollRoot->SetLocalPosition(closeScrollInitPos_);
    for (const auto& filed : closeScrolls)
        if (filed) filed->SetActive(false);
    if (ScrollRoot) ScrollRoot->SetLocalScale({1, 1, 1});
    if (scroll) scroll->gameObject()->SetActive(true);
    for (engine::SpriteRenderer* sprite : Sprites(true)) sprite->color = engine::Color::white();
}

void Kestavar_Round1_ScrollRoot::NewStart() {
    engine::Tweens::DelayedCall(kOpenTurn + kOpenPause,
                                engine::WeakBind(this,
                                                 [](Kestavar_Round1_ScrollRoot& bar) {
                                                     if (bar.view && bar.view->mediator)
                                                         bar.view->mediator->PlayFX(bar.view->onScrollOpen_Sound);
                                                     engine::Tweens::DelayedCall(
                                                         kOpenSlide,
                                                         engine::WeakBind(&bar,
                                                                          [](Kestavar_Round1_ScrollRoot& b) {
                                                                              if (b.needCount != 0)
                                                                                  b.ShootSuriken(false);
                                                                          }))
                                                         .SetTarget(&bar);
                                                 }))
        .SetTarget(this);
}

void Kestavar_Round1_ScrollRoot::ShootSuriken(int32_t count) {
    needCount = count;
    if (needCount <= 0) return Finished();
    ShootSuriken(false);
}

void Kestavar_Round1_ScrollRoot::ShootSuriken(bool isFast) {
    counting_ = true;
    ChangeScale(true);
    engine::Tweens::DelayedCall((isFast ? kNextDart : kFirstDart) + kDartFlight,
                                engine::WeakBind(this, &Kestavar_Round1_ScrollRoot::Landed))
        .SetTarget(this);
}

void Kestavar_Round1_ScrollRoot::Landed() {
    alreadyCount += 1;
    ShowSlots(alreadyCount);
    if (view && view->mediator) view->mediator->PlayFX(view->surikenHid_Sound);
    needCount -= 1;
    if (alreadyCount >= kSlots) return FullScroll();
    if (needCount <= 0) return Finished();
    ShootSuriken(true);
}

void Kestavar_Round1_ScrollRoot::FullScroll() {
    if (view && view->mediator) view->mediator->PlayFX(view->onScrollFilled_Sound);
    if (newScrollEffect) newScrollEffect->SetActive(true);
    awaitingNewScroll_ = true;
    // The animation's end calls CheckNeedChangeText; without one the bar goes on at once.
    if (Free_R1ScrollUI && Free_R1ScrollUI->isInitialized() && Free_R1ScrollUI->isActiveAndEnabled())
        Free_R1ScrollUI->Play("Free_R1GetNewScroll_New", 0, 0);
    else
        CheckNeedChangeText();
}

void Kestavar_Round1_ScrollRoot::CheckNeedChangeText() {
    if (!awaitingNewScroll_) return;
    awaitingNewScroll_ = false;
    if (newScrollEffect) newScrollEffect->SetActive(false);
    if (kestavarCount == 0 && view && view->mediator) {
        engine::Log::Info("Kestavar_Round1_ScrollRoot", "RequestShowBigActive");
        view->mediator->RequestShowBigActive();
        return;
    }
    ResetScroll();
}

void Kestavar_Round1_ScrollRoot::ResetScroll() {
    ChangeScale(false);
    alreadyCount = 0;
    if (Free_R1ScrollUI && Free_R1ScrollUI->isInitialized()) Free_R1ScrollUI->Play("idle", 0, 0);
    engine::Tweens::DelayedCall(kRollUp + kFold + kToHolder, engine::WeakBind(this, &Kestavar_Round1_ScrollRoot::Filed))
        .SetTarget(this);
}

void Kestavar_Round1_ScrollRoot::Filed() {
    if (view && view->mediator) view->mediator->RequestUIMoveLeft();
    if (CloseScrollRoot)
        engine::TweenLocalMoveAxis(CloseScrollRoot.Get(), engine::Axis::X,
                                   CloseScrollRoot->localPosition().x - kFiledStep, kHolderSlide)
            .SetTarget(this);
    if (static_cast<size_t>(kestavarCount) < closeScrolls.size() && closeScrolls[static_cast<size_t>(kestavarCount)])
        closeScrolls[static_cast<size_t>(kestavarCount)]->SetActive(true);
    ShowSlots(0);
    kestavarCount += 1;
    // The fifth scroll ends the counting, whatever darts remain.
    if (kestavarCount >= kScrolls) return Finished();
    NewStart();
    if (needCount <= 0) Finished();
}

void Kestavar_Round1_ScrollRoot::Finished() {
    counting_ = false;
    if (view) view->OnUIAllComplete();
}

void Kestavar_Round1_ScrollRoot::ChangeScale(bool big) {
    if (big == isBig) return;
    isBig = big;
    engine::Tweens::DelayedCall(
        kScaleWait,
        engine::WeakBind(
            this,
            [big](Kestavar_Round1_ScrollRoot& bar) {
                if (!bar.ScrollRoot) return;
                const engine::Vector3 at = bar.ScrollRoot->localPosition();
                const float sign = big ? 1.0f : -1.0f;
                engine::TweenScale(bar.ScrollRoot.Get(),
                                   big ? engine::Vector3{1.45f, 1.45f, 1} : engine::Vector3{1, 1, 1}, kScaleTime)
                    .SetTarget(&bar);
                engine::TweenLocalMove(bar.ScrollRoot.Get(), {at.x - 3 * sign, at.y + 0.3f * sign, at.z}, kScaleTime)
                    .SetTarget(&bar);
            }))
        .SetTarget(this);
}

void Kestavar_Round1_ScrollRoot::FadeOutView() {
    std::vector<engine::Ref<engine::SpriteRenderer>> fading;
    for (engine::SpriteRenderer* sprite : Sprites(false)) fading.emplace_back(sprite);
    engine::Tweens::Value(1.0f, 0.0f, 1.0f, [fading](float alpha) {
        for (const auto& sprite : fading)
            if (sprite) sprite->color = engine::Color{1, 1, 1, alpha};
    }).SetTarget(this);
}

void Kestavar_Round1_ScrollRoot::RecoveryTopUI(int32_t count) {
    const int32_t c = std::clamp(count, 0, kSlots * kScrolls);
    alreadyCount = c % kSlots;
    kestavarCount = c / kSlots;
    for (size_t filed = 0; filed < closeScrolls.size(); ++filed)
        if (closeScrolls[filed]) closeScrolls[filed]->SetActive(static_cast<int32_t>(filed) < kestavarCount);
    ShowSlots(alreadyCount);
    if (CloseScrollRoot) {
        const engine::Vector3 at = CloseScrollRoot->localPosition();
        CloseScrollRoot->SetLocalPosition({at.x - kFiledStep * static_cast<float>(kestavarCount), at.y, 0});
    }
}

void Kestavar_Round1_ScrollRoot::AppendConsoleLines(std::vector<std::string>& lines) const {
    lines.push_back("scroll bar: " + std::to_string(alreadyCount) + " of " + std::to_string(kSlots) +
                    " shurikens in the open scroll, " + std::to_string(kestavarCount) + " of " +
                    std::to_string(kScrolls) + " scrolls filed");
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::Kestavar_Round1_ScrollRoot, "Korvane.Slot.Kestavar.Kestavar_Round1_ScrollRoot") {
    using Korvane::Slot::Kestavar::Kestavar_Round1_ScrollRoot;
    using B = Kestavar_Round1_ScrollRoot;
    type.Base<engine::Behaviour>()
        .Field("view", &B::view)
        .Field("CloseScrollRoot", &B::CloseScrollRoot)
        .Field("ScrollRoot", &B::ScrollRoot)
        .Field("scroll", &B::scroll)
        .Field("closeScrolls", &B::closeScrolls)
        .Field("closeScrollsTarget", &B::closeScrollsTarget)
        .Field("surikenTarget", &B::surikenTarget)
        .Field("Free_R1ScrollUI", &B::Free_R1ScrollUI)
        .Field("newScrollEffect", &B::newScrollEffect)
        .Field("ScrollTitle", &B::ScrollTitle)
        .Method("CheckNeedChangeText", &B::CheckNeedChangeText);
}
