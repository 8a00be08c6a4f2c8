/*
 * Runs the multiplier's rise as a timed chain: PlayUpdate starts a coroutine that waits, changes
 * the label and triggers the animation, OnUpdateComplete ends the animation, and Report tells the
 * mediator after one more wait. The flag updating_ spans the whole chain and lets one report
 * through per update, while animating_ covers just the animation part. Disabling the view cuts the
 * chain short but still reports.
 */
#include "slot/games/Sabrethil/FreeMultipleView.h"

#include "core/Injector.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Sabrethil/EffectToggle.h"
#include "slot/games/Sabrethil/FreeMultipleViewMediator.h"

namespace Korvane::Slot::Sabrethil {

// Copies the configured fields only. The injected services, the flags and the coroutine and tween
// handles start fresh, so a copy never stops or reports an update that belongs to the original,
// and its text is "1x" again.
FreeMultipleView::FreeMultipleView(const FreeMultipleView& other)
    : engine::Behaviour(other),
      customizedNumberSystem(other.customizedNumberSystem),
      anim(other.anim),
      particles(other.particles),
      addMultiplesAnimationTrigger(other.addMultiplesAnimationTrigger),
      addMultiplesSound(other.addMultiplesSound),
      freeAddMultipliesActionView(other.freeAddMultipliesActionView),
      beforeUpdateTime(other.beforeUpdateTime),
      afterUpdateTime(other.afterUpdateTime),
      levelContainer(other.levelContainer),
      animationEndGuard(other.animationEndGuard) {}

void FreeMultipleView::Awake() {
    Injector::Inject(this);
    // Subscribed once here and removed in OnDestroy, so the subscription outlives a disable; an
    // event that arrives then is dropped because animating_ is false.
    if (freeAddMultipliesActionView)
        freeAddMultipliesActionView->OnAnimationComplete.Add(
            engine::Delegate<void()>::Bind(this, &FreeMultipleView::OnUpdateComplete));
    HideParticles();
}

void FreeMultipleView::OnEnable() {
    if (mediator) mediator->Register(this);
    HideParticles();
}

void FreeMultipleView::OnDisable() {
    if (mediator) mediator->Deregister(this);
    // Reaches both delayed calls, the animation guard and the wait before Report, because each has
    // this view as its target. Without it they could fire after the report below.
    engine::Tweens::Kill(this);
    if (routine_) StopCoroutine(routine_);
    routine_ = {};
    animating_ = false;
    // An update cut short still ends, so the free spin waiting for it goes on.
    Report();
}

void FreeMultipleView::OnDestroy() {
    if (freeAddMultipliesActionView) freeAddMultipliesActionView->OnAnimationComplete.RemoveAllOf(this);
}

void FreeMultipleView::HideParticles() {
    for (const auto& effect : particles) ShowEffect(effect.Get(), false);
}

// Changes the label with no animation or report, so it also serves to set a starting or resumed
// value. The text is kept even when there is no number system to draw it.
void FreeMultipleView::ShowMultiple(int32_t multiple) {
    shownText_ = std::to_string(multiple) + "x";
    if (customizedNumberSystem) customizedNumberSystem->SetNumber(shownText_);
}

void FreeMultipleView::PlayUpdate(int32_t roundNumber) {
    // A request made during the first wait replaces the waiting one, so PlayUpdate(1) followed at
    // once by PlayUpdate(2) shows "3x" and reports once.
    if (routine_) StopCoroutine(routine_);
    updating_ = true;
    routine_ = StartCoroutine(UpdateRoutine(roundNumber));
}

engine::Coroutine FreeMultipleView::UpdateRoutine(int32_t roundNumber) {
    co_yield engine::WaitForSecondsRealtime(beforeUpdateTime);
    // Cleared once the wait is over, so that neither PlayUpdate nor OnDisable tries to stop a
    // coroutine that has already run on to its end.
    routine_ = {};
    animating_ = true;
    if (anim) anim->SetTrigger(addMultiplesAnimationTrigger);
    // The first free spin, if numbered 1, shows "2x", as "1x" is the value before any rise.
    const int32_t multiple = roundNumber + 1;
    ShowMultiple(multiple);
    if (soundService) soundService->PlayFX(addMultiplesSound, Sound::Channel::Effets);
    const int32_t level = levelContainer ? levelContainer->LevelOf(multiple) : 0;
    // A level past the list shows no particles; a negative one becomes a huge size_t and fails the
    // same test.
    if (static_cast<size_t>(level) < particles.size()) ShowEffect(particles[static_cast<size_t>(level)].Get(), true);
    // With no animator or no event source no end event can be expected, so the animation part ends
    // at once instead of waiting for the guard.
    if (!anim || !freeAddMultipliesActionView) {
        OnUpdateComplete();
        co_return;
    }
    animationGuard_ =
        engine::Tweens::DelayedCall(animationEndGuard, engine::WeakBind(this, &FreeMultipleView::OnUpdateComplete));
    animationGuard_.SetTarget(this);
}

// Both the animation event and the guard lead here; the first to come clears animating_, and the
// other then returns without scheduling a second Report.
void FreeMultipleView::OnUpdateComplete() {
    if (!animating_) return;
    animating_ = false;
    if (animationGuard_) animationGuard_.Kill();
    animationGuard_ = {};
    HideParticles();
    engine::Tweens::DelayedCall(afterUpdateTime, engine::WeakBind(this, &FreeMultipleView::Report)).SetTarget(this);
}

void FreeMultipleView::Report() {
    if (!updating_) return;
    // Cleared before the mediator is told, so an update started from within that broadcast keeps
    // its own flag.
    updating_ = false;
    if (mediator) mediator->OnMultiplesUpdateComplete();
}

void FreeMultipleView::AppendConsoleLines(std::vector<std::string>& lines) const {
    std::string line = "multiplier: " + shownText_ + (updating_ ? " (rising)" : "");
    // What the digit label draws: the key of each shown digit's picture, in order.
    if (customizedNumberSystem) {
        // Works back from the pictures to their keys, so a label that differs from shownText_ can
        // be seen. Inactive items are skipped, and an active item whose picture matches no key
        // adds nothing.
        std::string drawn;
        for (const auto& item : customizedNumberSystem->numberItems) {
            if (!item || !item->gameObject()->activeSelf()) continue;
            for (const auto& [key, setting] : customizedNumberSystem->numberSettingDic)
                if (setting.numSprite && setting.numSprite == item->sprite()) {
                    drawn += key;
                    break;
                }
        }
        line += ", the label draws \"" + drawn + "\"";
    }
    lines.push_back(std::move(line));
}

}  // namespace Korvane::Slot::Sabrethil

ENGINE_TYPE(Korvane::Slot::Sabrethil::FreeMultipleView, "Korvane.Slot.Sabrethil.FreeMultipleView") {
    using V = Korvane::Slot::Sabrethil::FreeMultipleView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &V::mediator, {{"inject"}})
        .Field("soundService", &V::soundService, {{"inject"}})
        .Field("customizedNumberSystem", &V::customizedNumberSystem)
        .Field("anim", &V::anim)
        .Field("particles", &V::particles)
        .Field("addMultiplesAnimationTrigger", &V::addMultiplesAnimationTrigger)
        .Field("addMultiplesSound", &V::addMultiplesSound)
        .Field("freeAddMultipliesActionView", &V::freeAddMultipliesActionView)
        .Field("beforeUpdateTime", &V::beforeUpdateTime)
        .Field("afterUpdateTime", &V::afterUpdateTime)
        .Field("levelContainer", &V::levelContainer)
        .Field("animationEndGuard", &V::animationEndGuard);
}
