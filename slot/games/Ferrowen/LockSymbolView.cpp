/*
 * Shows the locked reels and plays their effects, passing each per-reel call on to the
 * SingleReelLockView at that index. The mediator calls in with a reel index, and the view answers
 * through a callback or OnAllLockReelEffectComplete. The whole-layer swell is separate: it scales
 * this object's own transform, and swell_ keeps its handle so that it can be stopped. Awake must
 * inject before OnEnable registers.
 */
#include "slot/games/Ferrowen/LockSymbolView.h"

#include "core/Injector.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Ferrowen/CurveKeys.h"
#include "slot/games/Ferrowen/LockSymbolViewMediator.h"
#include "slot/games/Ferrowen/SingleReelLockView.h"

#include <utility>

namespace Korvane::Slot::Ferrowen {

// Copies the settings and references but leaves swell_ empty. A shared handle would let the copy's
// destructor kill the original's running swell.
LockSymbolView::LockSymbolView(const LockSymbolView& other)
    : engine::Behaviour(other),
      mediator(other.mediator),
      soundService(other.soundService),
      singleReelLockViews(other.singleReelLockViews),
      onAllReelLockScaleValue(other.onAllReelLockScaleValue),
      onAllReelLockScaleDuration(other.onAllReelLockScaleDuration),
      onAllReelLockScaleBackDuration(other.onAllReelLockScaleBackDuration),
      onAllReelLockScaleCurve(other.onAllReelLockScaleCurve),
      onAllReelLockScaleBackCurve(other.onAllReelLockScaleBackCurve),
      onAllReelLockScaleCurveKeys(other.onAllReelLockScaleCurveKeys),
      onAllReelLockScaleBackCurveKeys(other.onAllReelLockScaleBackCurveKeys),
      lockAllReelSoundName(other.lockAllReelSoundName),
      lockReelSoundName(other.lockReelSoundName) {}

LockSymbolView::~LockSymbolView() {
    if (swell_) swell_.Kill();
}

void LockSymbolView::Awake() {
    Injector::Inject(this);
    // Keys set in the scene replace the curve; with no keys the curve keeps the value it already
    // has.
    if (!onAllReelLockScaleCurveKeys.empty()) onAllReelLockScaleCurve = CurveOf(onAllReelLockScaleCurveKeys);
    if (!onAllReelLockScaleBackCurveKeys.empty())
        onAllReelLockScaleBackCurve = CurveOf(onAllReelLockScaleBackCurveKeys);
}

void LockSymbolView::OnEnable() {
    if (mediator) mediator->Register(this);
    // Each enabling starts with no lock and no half transparency on any reel, whatever was showing
    // when the layer was disabled.
    Hide();
}

void LockSymbolView::OnDisable() {
    KillSwell();
    if (mediator) mediator->Deregister(this);
}

void LockSymbolView::KillSwell() {
    if (swell_) swell_.Kill();
    swell_ = {};
    // A killed tween leaves the scale wherever it had got to, for example 1.1, so it is put back
    // to 1 by hand.
    transform()->SetLocalScale({1, 1, 1});
}

float LockSymbolView::Scale() const { return transform()->localScale().x; }

SingleReelLockView* LockSymbolView::At(int32_t reelIndex) const {
    // The negative test must precede the cast, since -1 as size_t would become a huge number.
    // Callers take null to mean that no reel view exists there.
    if (reelIndex < 0 || static_cast<size_t>(reelIndex) >= singleReelLockViews.size()) return nullptr;
    return singleReelLockViews[static_cast<size_t>(reelIndex)].Get();
}

void LockSymbolView::Hide() {
    for (const engine::Ref<SingleReelLockView>& reel : singleReelLockViews) {
        if (!reel) continue;
        reel->SetAlpha(false);
        reel->HideLockSymbol();
    }
}

void LockSymbolView::ShowlockSymbol(int32_t reelIndex) {
    if (SingleReelLockView* reel = At(reelIndex)) reel->ShowLockSymbol();
}

void LockSymbolView::SetReelAphla(int32_t reelIndex, bool alpha) {
    if (SingleReelLockView* reel = At(reelIndex)) reel->SetAlpha(alpha);
}

void LockSymbolView::PlayLockSymbol(int32_t reelIndex, std::function<void()> callBack, bool expand) {
    // The sound is played before the reel is looked up, so it is heard even for an index without a
    // view.
    if (soundService) soundService->PlayFX(lockReelSoundName, Sound::Channel::Effets);
    SingleReelLockView* reel = At(reelIndex);
    if (!reel) {
        // With nothing to animate the callback runs at once, so a caller waiting for the end of
        // the lock is not left hanging.
        if (callBack) callBack();
        return;
    }
    reel->PlayLockAnimatoin(std::move(callBack), expand);
}

void LockSymbolView::PlayFullLockDampingEffect(int32_t reelIndex) {
    SingleReelLockView* reel = At(reelIndex);
    if (!reel) {
        // A missing reel counts as finished, so the chain still ends if the last slot is empty.
        OnFullEffectSymbolComplete(reelIndex);
        return;
    }
    // The callback is bound weakly to this view because the effect may end after the view is gone.
    reel->PlayFullLockEffect(
        engine::WeakBind(this, [reelIndex](LockSymbolView& view) { view.OnFullEffectSymbolComplete(reelIndex); }));
}

// The end is judged by index, not by counting finished reels: with five reels, index 4 gives 4 + 1
// == 5 and reports, while indexes 0 to 3 do nothing.
void LockSymbolView::OnFullEffectSymbolComplete(int32_t currentIndex) {
    if (static_cast<size_t>(currentIndex) + 1 == singleReelLockViews.size() && mediator)
        mediator->OnAllLockReelEffectComplete();
}

// With the default values the layer grows to 1.2 in 0.2 seconds and returns to 1 in another 0.2,
// so the swell takes 0.4 seconds.
void LockSymbolView::DoLockAllReelEffect() {
    if (soundService) soundService->PlayFX(lockAllReelSoundName, Sound::Channel::Effets);
    if (swell_) swell_.Kill();
    engine::Tween swell = engine::TweenScale(transform(), onAllReelLockScaleValue, onAllReelLockScaleDuration);
    engine::Tween back = engine::TweenScale(transform(), 1.0f, onAllReelLockScaleBackDuration);
    // An empty curve is not applied, which leaves the tween its default easing.
    if (onAllReelLockScaleCurve.length() > 0) swell.SetEase(onAllReelLockScaleCurve);
    if (onAllReelLockScaleBackCurve.length() > 0) back.SetEase(onAllReelLockScaleBackCurve);
    swell_ = engine::Tweens::Sequence().Append(swell).Append(back);
    // The handle is dropped on completion, so swell_ is set only while a swell is under way.
    swell_.OnComplete(engine::WeakBind(this, [](LockSymbolView& view) { view.swell_ = {}; }));
}

bool LockSymbolView::IsLockShown(int32_t reelIndex) const {
    const SingleReelLockView* reel = At(reelIndex);
    return reel && reel->IsLockShown();
}

bool LockSymbolView::IsHalfTransparent(int32_t reelIndex) const {
    const SingleReelLockView* reel = At(reelIndex);
    return reel && reel->IsHalfTransparent();
}

bool LockSymbolView::IsAnimating(int32_t reelIndex) const {
    const SingleReelLockView* reel = At(reelIndex);
    return reel && reel->IsAnimating();
}

void LockSymbolView::AppendConsoleLines(std::vector<std::string>& lines) const {
    std::string line;
    for (size_t reel = 0; reel < singleReelLockViews.size(); ++reel) {
        const SingleReelLockView* one = At(static_cast<int32_t>(reel));
        // A reel is listed if it is locked or animating, and animating wins in the wording. Reel 0
        // locked and reel 2 animating give "lock wilds: reel 1 locked as wild, reel 3 locking", as
        // the numbers shown start at 1.
        if (!one || (!one->IsLockShown() && !one->IsAnimating())) continue;
        line += (line.empty() ? "" : ", ") + std::string("reel ") + std::to_string(reel + 1) +
                (one->IsAnimating() ? " locking" : " locked as wild");
    }
    if (!line.empty()) lines.push_back("lock wilds: " + line);
}

}  // namespace Korvane::Slot::Ferrowen

// Only the key lists are registered, not the two curves, which is why Awake has to build the
// curves from them.
ENGINE_TYPE(Korvane::Slot::Ferrowen::LockSymbolView, "Korvane.Slot.Ferrowen.LockSymbolView") {
    using Korvane::Slot::Ferrowen::LockSymbolView;
    type.Base<engine::Behaviour>()
        .Field("mediator", &LockSymbolView::mediator, {{"inject"}})
        .Field("soundService", &LockSymbolView::soundService, {{"inject"}})
        .Field("singleReelLockViews", &LockSymbolView::singleReelLockViews)
        .Field("onAllReelLockScaleValue", &LockSymbolView::onAllReelLockScaleValue)
        .Field("onAllReelLockScaleDuration", &LockSymbolView::onAllReelLockScaleDuration)
        .Field("onAllReelLockScaleBackDuration", &LockSymbolView::onAllReelLockScaleBackDuration)
        .Field("onAllReelLockScaleCurveKeys", &LockSymbolView::onAllReelLockScaleCurveKeys)
        .Field("onAllReelLockScaleBackCurveKeys", &LockSymbolView::onAllReelLockScaleBackCurveKeys)
        .Field("lockAllReelSoundName", &LockSymbolView::lockAllReelSoundName)
        .Field("lockReelSoundName", &LockSymbolView::lockReelSoundName);
}
