#include "slot/games/Ferrowen/ReelFireWorkView.h"

#include "core/Injector.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Ferrowen/FireWorkParticleView.h"
#include "slot/games/Ferrowen/ReelFireWorkViewMediator.h"
#include "slot/games/Ferrowen/SingleReelFireWorkView.h"

namespace Korvane::Slot::Ferrowen {

namespace {
constexpr float kCelebrationHold = 0.5f;
}

ReelFireWorkView::ReelFireWorkView(const ReelFireWorkView& other)
    : engine::Behaviour(other),
      mediator(other.mediator),
      singleReelFireWorkViews(other.singleReelFireWorkViews),
      materialCount(other.materialCount),
      fireWorkDelay(other.fireWorkDelay),
      randomMaterialIndex(other.randomMaterialIndex),
      onAllReelLockScaleValue(other.onAllReelLockScaleValue),
      onAllReelLockScaleDuration(other.onAllReelLockScaleDuration),
      onAllReelLockScaleBackDuration(other.onAllReelLockScaleBackDuration) {}

ReelFireWorkView::~ReelFireWorkView() { KillAll(); }

void ReelFireWorkView::Awake() {
    Injector::Inject(this);
    starts_.resize(singleReelFireWorkViews.size());
}

void ReelFireWorkView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void ReelFireWorkView::OnDisable() {
    KillAll();
    if (mediator) mediator->Deregister(this);
}

void ReelFireWorkView::KillAll() {
    for (engine::Tween& tween : starts_) {
        if (tween) tween.Kill();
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
    randomMaterialIndex = materialCount > 0 ? engine::Random::Global().Next(0, materialCount) : 0;
}

void ReelFireWorkView::PlayReelFireWork(const std::vector<bool>& needShowReels) {
    int32_t n = 0;
    for (size_t reel = 0; reel < needShowReels.size() && reel < starts_.size(); ++reel) {
        if (!needShowReels[reel]) continue;
        const auto index = static_cast<int32_t>(reel);
        if (starts_[reel]) starts_[reel].Kill();
        starts_[reel] = engine::Tweens::DelayedCall(static_cast<float>(n++) * fireWorkDelay, [this, index] {
            starts_[static_cast<size_t>(index)] = {};
            PlayReelFireWork(index);
        });
    }
}

void ReelFireWorkView::PlayReelFireWork(int32_t reelIndex) {
    SingleReelFireWorkView* reel = At(reelIndex);
    if (!reel) return;
    reel->PlayReelFireWork(0, engine::WeakBind(this, [reelIndex](ReelFireWorkView& view) {
                               if (view.mediator) view.mediator->OnFireWorkReachTarget(reelIndex);
                           }));
}

int32_t ReelFireWorkView::MaterialOf(int32_t index) const {
    if (materialCount <= 0) return 0;
    const int32_t m = (index + randomMaterialIndex) % materialCount;
    return m < 0 ? m + materialCount : m;
}

void ReelFireWorkView::PlaySymbolEffect(int32_t index) {
    SingleReelFireWorkView* reel = At(index);
    if (!reel) {
        if (mediator) mediator->OnAddSymbolComplete(index);
        return;
    }
    reel->PlaySymbolEffect(MaterialOf(index), engine::WeakBind(this, [index](ReelFireWorkView& view) {
                               if (view.mediator) view.mediator->OnAddSymbolComplete(index);
                           }));
}

void ReelFireWorkView::Hide() {
    for (size_t reel = 0; reel < singleReelFireWorkViews.size(); ++reel)
        if (SingleReelFireWorkView* one = At(static_cast<int32_t>(reel))) one->Hide();
}

std::vector<int32_t> ReelFireWorkView::Bursts() const {
    std::vector<int32_t> bursts(singleReelFireWorkViews.size(), -1);
    for (size_t reel = 0; reel < bursts.size(); ++reel) {
        SingleReelFireWorkView* one = At(static_cast<int32_t>(reel));
        if (one && one->particalView && one->particalView->IsShown()) bursts[reel] = one->particalView->Material();
    }
    return bursts;
}

void ReelFireWorkView::PlayAllReelLockFireWork(std::function<void()> onComplete) {
    if (celebration_) celebration_.Kill();
    const float seconds = onAllReelLockScaleDuration + onAllReelLockScaleBackDuration + kCelebrationHold;
    celebration_ = engine::Tweens::DelayedCall(seconds, [this, onComplete] {
        celebration_ = {};
        if (onComplete) onComplete();
    });
}

}  // namespace Korvane::Slot::Ferrowen

ENGINE_TYPE(Korvane::Slot::Ferrowen::ReelFireWorkView, "Korvane.Slot.Ferrowen.ReelFireWorkView") {
    using Korvane::Slot::Ferrowen::ReelFireWorkView;
    type.Base<engine::Behaviour>()
        .Field("mediator", &ReelFireWorkView::mediator, {{"inject"}})
        .Field("singleReelFireWorkViews", &ReelFireWorkView::singleReelFireWorkViews)
        .Field("materialCount", &ReelFireWorkView::materialCount)
        .Field("fireWorkDelay", &ReelFireWorkView::fireWorkDelay)
        .Field("onAllReelLockScaleValue", &ReelFireWorkView::onAllReelLockScaleValue)
        .Field("onAllReelLockScaleDuration", &ReelFireWorkView::onAllReelLockScaleDuration)
        .Field("onAllReelLockScaleBackDuration", &ReelFireWorkView::onAllReelLockScaleBackDuration);
}
