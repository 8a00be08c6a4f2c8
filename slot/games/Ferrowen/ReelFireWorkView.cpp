/*
 * Runs the fireworks over the reels: staggered launches, the burst on a symbol, and the
 * celebration when all reels are locked. The mediator asks for a launch, hears through
 * OnFireWorkReachTarget when it arrives, and hears through OnAddSymbolComplete when a burst is
 * over. The delayed launches in starts_ and the sequence in celebration_ belong to this view and
 * are killed when it is disabled or destroyed.
 */
#include "slot/games/Ferrowen/ReelFireWorkView.h"

#include "core/Injector.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Ferrowen/CurveKeys.h"
#include "slot/games/Ferrowen/FireWorkParticleView.h"
#include "slot/games/Ferrowen/ReelFireWorkViewMediator.h"
#include "slot/games/Ferrowen/SingleReelFireWorkView.h"

#include <algorithm>

namespace Korvane::Slot::Ferrowen {

namespace {
// Seconds between the end of the scaling and the completion callback; the celebration's particles
// keep playing until then.
constexpr float kCelebrationHold = 0.5f;
}

// The pending launches and the running celebration are not copied. The copy's starts_ stays empty
// until its own Awake sizes it.
ReelFireWorkView::ReelFireWorkView(const ReelFireWorkView& other)
    : engine::Behaviour(other),
      mediator(other.mediator),
      singleReelFireWorkViews(other.singleReelFireWorkViews),
      materials(other.materials),
      fireWorkDelay(other.fireWorkDelay),
      allReelLockFireWork(other.allReelLockFireWork),
      randomMaterialIndex(other.randomMaterialIndex),
      onAllReelLockScaleValue(other.onAllReelLockScaleValue),
      onAllReelLockScaleDuration(other.onAllReelLockScaleDuration),
      onAllReelLockScaleBackDuration(other.onAllReelLockScaleBackDuration),
      onAllReelLockScaleCurve(other.onAllReelLockScaleCurve),
      onAllReelLockScaleBackCurve(other.onAllReelLockScaleBackCurve),
      onAllReelLockScaleCurveKeys(other.onAllReelLockScaleCurveKeys),
      onAllReelLockScaleBackCurveKeys(other.onAllReelLockScaleBackCurveKeys) {}

// The delayed launches capture a plain this, so they must be stopped before the object goes.
ReelFireWorkView::~ReelFireWorkView() { KillAll(); }

void ReelFireWorkView::Awake() {
    Injector::Inject(this);
    // One slot per reel. The staggered launch is bounded by this size, so it starts nothing before
    // Awake has run.
    starts_.resize(singleReelFireWorkViews.size());
    if (!onAllReelLockScaleCurveKeys.empty()) onAllReelLockScaleCurve = CurveOf(onAllReelLockScaleCurveKeys);
    if (!onAllReelLockScaleBackCurveKeys.empty())
        onAllReelLockScaleBackCurve = CurveOf(onAllReelLockScaleBackCurveKeys);
}

void ReelFireWorkView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void ReelFireWorkView::OnDisable() {
    KillAll();
    // Killing the celebration can leave the scale partway, so it is reset here.
    transform()->SetLocalScale({1, 1, 1});
    if (mediator) mediator->Deregister(this);
}

void ReelFireWorkView::KillAll() {
    for (engine::Tween& tween : starts_) {
        if (tween) tween.Kill();
        // The slots are emptied but not removed, because Awake sizes the list and later launches
        // still index it by reel.
        tween = {};
    }
    if (celebration_) celebration_.Kill();
    celebration_ = {};
}

SingleReelFireWorkView* ReelFireWorkView::At(int32_t reel) const {
    if (reel < 0 || static_cast<size_t>(reel) >= singleReelFireWorkViews.size()) return nullptr;
    return singleReelFireWorkViews[static_cast<size_t>(reel)].Get();
}

void ReelFireWorkView::ShuffleMaterial() {
    const auto count = static_cast<int32_t>(materials.size());
    // One random offset is shared by all reels, which then take successive materials from it.
    // Without materials it is 0.
    randomMaterialIndex = count > 0 ? engine::Random::Global().Next(0, count) : 0;
}

void ReelFireWorkView::PlayReelFireWork(const std::vector<bool>& needShowReels) {
    int32_t n = 0;
    // The shorter of the two lists sets the limit, so flags beyond the known reels are ignored.
    for (size_t reel = 0; reel < needShowReels.size() && reel < starts_.size(); ++reel) {
        if (!needShowReels[reel]) continue;
        const auto index = static_cast<int32_t>(reel);
        if (starts_[reel]) starts_[reel].Kill();
        // The delay grows per launched reel, not per reel index: with reels 1 and 3 flagged, reel
        // 1 starts after 0 and reel 3 after one fireWorkDelay, leaving no gap for reel 2.
        starts_[reel] = engine::Tweens::DelayedCall(static_cast<float>(n++) * fireWorkDelay, [this, index] {
            // The slot is freed as the launch begins, so starts_ holds only launches still
            // waiting.
            starts_[static_cast<size_t>(index)] = {};
            PlayReelFireWork(index);
        });
    }
}

void ReelFireWorkView::PlayReelFireWork(int32_t reelIndex) {
    SingleReelFireWorkView* reel = At(reelIndex);
    if (!reel) return;
    // The mediator is told when the firework reaches its target, not when it starts, and only if
    // this view still exists.
    reel->PlayReelFireWork(0, engine::WeakBind(this, [reelIndex](ReelFireWorkView& view) {
                               if (view.mediator) view.mediator->OnFireWorkReachTarget(reelIndex);
                           }));
}

int32_t ReelFireWorkView::MaterialOf(int32_t index) const {
    const auto count = static_cast<int32_t>(materials.size());
    if (count <= 0) return 0;
    // With three materials and an offset of 2, reels 0, 1, 2 and 3 take materials 2, 0, 1 and 2.
    const int32_t m = (index + randomMaterialIndex) % count;
    // The remainder keeps its sign in C++: index -4 with offset 2 and three materials gives -2,
    // which becomes 1.
    return m < 0 ? m + count : m;
}

void ReelFireWorkView::PlaySymbolEffect(int32_t index) {
    SingleReelFireWorkView* reel = At(index);
    if (!reel) {
        // A missing reel is reported as done at once, so the mediator still gets an answer for
        // every reel it asks for.
        if (mediator) mediator->OnAddSymbolComplete(index);
        return;
    }
    // The empty list is tested first, because MaterialOf returns 0 even when there is no element
    // 0.
    const std::shared_ptr<engine::Material> material =
        materials.empty() ? nullptr : materials[static_cast<size_t>(MaterialOf(index))];
    reel->PlaySymbolEffect(material, engine::WeakBind(this, [index](ReelFireWorkView& view) {
                               if (view.mediator) view.mediator->OnAddSymbolComplete(index);
                           }));
}

void ReelFireWorkView::Hide() {
    for (size_t reel = 0; reel < singleReelFireWorkViews.size(); ++reel)
        if (SingleReelFireWorkView* one = At(static_cast<int32_t>(reel))) one->Hide();
}

// Gives one entry per reel: the index in materials of the burst now showing, or -1 if none shows
// or its material is not in the list. With three reels and only reel 1 showing material 2, the
// result is -1, 2, -1.
std::vector<int32_t> ReelFireWorkView::Bursts() const {
    std::vector<int32_t> bursts(singleReelFireWorkViews.size(), -1);
    for (size_t reel = 0; reel < bursts.size(); ++reel) {
        SingleReelFireWorkView* one = At(static_cast<int32_t>(reel));
        if (!one || !one->particalView || !one->particalView->IsShown()) continue;
        const auto found = std::find(materials.begin(), materials.end(), one->particalView->Material());
        if (found != materials.end()) bursts[reel] = static_cast<int32_t>(found - materials.begin());
    }
    return bursts;
}

void ReelFireWorkView::PlayAllReelLockFireWork(std::function<void()> onComplete) {
    // An earlier celebration is stopped first, or two sequences would scale the same transform at
    // once.
    if (celebration_) celebration_.Kill();
    if (allReelLockFireWork) allReelLockFireWork->Play();
    engine::Tween swell = engine::TweenScale(transform(), onAllReelLockScaleValue, onAllReelLockScaleDuration);
    engine::Tween back = engine::TweenScale(transform(), 1.0f, onAllReelLockScaleBackDuration);
    if (onAllReelLockScaleCurve.length() > 0) swell.SetEase(onAllReelLockScaleCurve);
    if (onAllReelLockScaleBackCurve.length() > 0) back.SetEase(onAllReelLockScaleBackCurve);
    // Timed as the free game's waits are, on the unscaled clock.
    celebration_ = engine::Tweens::Sequence()
                       .Append(swell)
                       .Append(back)
                       .AppendInterval(kCelebrationHold)
                       .AppendCallback(engine::WeakBind(this, [onComplete](ReelFireWorkView& view) {
                           // Cleared before onComplete runs, so that a new celebration started
                           // from inside it keeps its handle.
                           view.celebration_ = {};
                           if (view.allReelLockFireWork) view.allReelLockFireWork->Stop();
                           if (onComplete) onComplete();
                       }));
    celebration_.SetUpdate(true);
}

}  // namespace Korvane::Slot::Ferrowen

// The curves are left out, since Awake builds them from the registered keys, and so is
// randomMaterialIndex, which is drawn at run time.
ENGINE_TYPE(Korvane::Slot::Ferrowen::ReelFireWorkView, "Korvane.Slot.Ferrowen.ReelFireWorkView") {
    using Korvane::Slot::Ferrowen::ReelFireWorkView;
    type.Base<engine::Behaviour>()
        .Field("mediator", &ReelFireWorkView::mediator, {{"inject"}})
        .Field("singleReelFireWorkViews", &ReelFireWorkView::singleReelFireWorkViews)
        .Field("materials", &ReelFireWorkView::materials)
        .Field("fireWorkDelay", &ReelFireWorkView::fireWorkDelay)
        .Field("allReelLockFireWork", &ReelFireWorkView::allReelLockFireWork)
        .Field("onAllReelLockScaleValue", &ReelFireWorkView::onAllReelLockScaleValue)
        .Field("onAllReelLockScaleDuration", &ReelFireWorkView::onAllReelLockScaleDuration)
        .Field("onAllReelLockScaleBackDuration", &ReelFireWorkView::onAllReelLockScaleBackDuration)
        .Field("onAllReelLockScaleCurveKeys", &ReelFireWorkView::onAllReelLockScaleCurveKeys)
        .Field("onAllReelLockScaleBackCurveKeys", &ReelFireWorkView::onAllReelLockScaleBackCurveKeys);
}
