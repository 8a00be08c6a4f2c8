#include "slot/games/Ferrowen/ReelFireWorkView.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Ferrowen/ReelFireWorkViewMediator.h"

namespace Korvane::Slot::Ferrowen {

namespace {
constexpr float kCelebrationHold = 0.5f;
}

ReelFireWorkView::ReelFireWorkView(const ReelFireWorkView& other)
    : engine::Behaviour(other),
      mediator(other.mediator),
      reelCount(other.reelCount),
      materialCount(other.materialCount),
      fireWorkDelay(other.fireWorkDelay),
      reachTargetTime(other.reachTargetTime),
      symbolEffectDuration(other.symbolEffectDuration),
      randomMaterialIndex(other.randomMaterialIndex),
      onAllReelLockScaleValue(other.onAllReelLockScaleValue),
      onAllReelLockScaleDuration(other.onAllReelLockScaleDuration),
      onAllReelLockScaleBackDuration(other.onAllReelLockScaleBackDuration) {}

ReelFireWorkView::~ReelFireWorkView() { KillAll(); }

void ReelFireWorkView::Awake() {
    Injector::Inject(this);
    const auto reels = static_cast<size_t>(std::max(reelCount, 0));
    flights_.resize(reels);
    effects_.resize(reels);
    bursts_.assign(reels, -1);
}

void ReelFireWorkView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void ReelFireWorkView::OnDisable() {
    KillAll();
    if (mediator) mediator->Deregister(this);
}

void ReelFireWorkView::KillAll() {
    for (auto* tweens : {&flights_, &effects_})
        for (engine::Tween& tween : *tweens) {
            if (tween) tween.Kill();
            tween = {};
        }
    if (celebration_) celebration_.Kill();
    celebration_ = {};
}

void ReelFireWorkView::ShuffleMaterial() {
    randomMaterialIndex = materialCount > 0 ? engine::Random::Global().Next(0, materialCount) : 0;
}

void ReelFireWorkView::PlayReelFireWork(const std::vector<bool>& needShowReels) {
    int32_t n = 0;
    for (size_t reel = 0; reel < needShowReels.size() && reel < flights_.size(); ++reel) {
        if (!needShowReels[reel]) continue;
        const auto index = static_cast<int32_t>(reel);
        if (flights_[reel]) flights_[reel].Kill();
        flights_[reel] =
            engine::Tweens::DelayedCall(static_cast<float>(n++) * fireWorkDelay + reachTargetTime, [this, index] {
                flights_[static_cast<size_t>(index)] = {};
                if (mediator) mediator->OnFireWorkReachTarget(index);
            });
    }
}

void ReelFireWorkView::PlayReelFireWork(int32_t reelIndex) {
    if (reelIndex < 0 || static_cast<size_t>(reelIndex) >= flights_.size()) return;
    engine::Tween& flight = flights_[static_cast<size_t>(reelIndex)];
    if (flight) flight.Kill();
    flight = engine::Tweens::DelayedCall(reachTargetTime, [this, reelIndex] {
        flights_[static_cast<size_t>(reelIndex)] = {};
        if (mediator) mediator->OnFireWorkReachTarget(reelIndex);
    });
}

int32_t ReelFireWorkView::MaterialOf(int32_t index) const {
    if (materialCount <= 0) return 0;
    const int32_t m = (index + randomMaterialIndex) % materialCount;
    return m < 0 ? m + materialCount : m;
}

void ReelFireWorkView::PlaySymbolEffect(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= effects_.size()) {
        if (mediator) mediator->OnAddSymbolComplete(index);
        return;
    }
    bursts_[static_cast<size_t>(index)] = MaterialOf(index);
    engine::Tween& effect = effects_[static_cast<size_t>(index)];
    if (effect) effect.Kill();
    effect = engine::Tweens::DelayedCall(symbolEffectDuration, [this, index] {
        effects_[static_cast<size_t>(index)] = {};
        if (mediator) mediator->OnAddSymbolComplete(index);
    });
}

void ReelFireWorkView::Hide() { bursts_.assign(bursts_.size(), -1); }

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
        .Field("reelCount", &ReelFireWorkView::reelCount)
        .Field("materialCount", &ReelFireWorkView::materialCount)
        .Field("fireWorkDelay", &ReelFireWorkView::fireWorkDelay)
        .Field("reachTargetTime", &ReelFireWorkView::reachTargetTime)
        .Field("symbolEffectDuration", &ReelFireWorkView::symbolEffectDuration)
        .Field("onAllReelLockScaleValue", &ReelFireWorkView::onAllReelLockScaleValue)
        .Field("onAllReelLockScaleDuration", &ReelFireWorkView::onAllReelLockScaleDuration)
        .Field("onAllReelLockScaleBackDuration", &ReelFireWorkView::onAllReelLockScaleBackDuration);
}
