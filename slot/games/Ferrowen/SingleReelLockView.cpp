#include "slot/games/Ferrowen/SingleReelLockView.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace Korvane::Slot::Ferrowen {

SingleReelLockView::SingleReelLockView(const SingleReelLockView& other)
    : engine::Behaviour(other),
      lockAnimationDuration(other.lockAnimationDuration),
      expandDuration(other.expandDuration),
      maxExpandSize(other.maxExpandSize),
      fullLockCellCount(other.fullLockCellCount),
      fullEffectDelay(other.fullEffectDelay),
      fullLockClipDuration(other.fullLockClipDuration) {}

SingleReelLockView::~SingleReelLockView() { KillAll(); }

void SingleReelLockView::Awake() { animating_ = fullEffect_ = false; }

void SingleReelLockView::OnDisable() { KillAll(); }

void SingleReelLockView::KillAll() {
    for (engine::Tween* tween : {&clip_, &effect_}) {
        if (*tween) tween->Kill();
        *tween = {};
    }
    animating_ = fullEffect_ = false;
}

void SingleReelLockView::ShowLockSymbol() { lockShown_ = frameVisible_ = true; }

void SingleReelLockView::HideLockSymbol() { lockShown_ = frameVisible_ = false; }

void SingleReelLockView::PlayLockAnimatoin(std::function<void()> callback, bool expand) {
    if (clip_) clip_.Kill();
    animating_ = true;
    // The expansion runs beside the clip; the clip's end is the animation's.
    (void)expand;
    clip_ = engine::Tweens::DelayedCall(lockAnimationDuration, [this, callback] {
        clip_ = {};
        animating_ = false;
        if (callback) callback();
    });
}

void SingleReelLockView::PlayFullLockEffect(std::function<void()> onComplete) {
    if (effect_) effect_.Kill();
    fullEffect_ = true;
    // The cells play from the last to the first, fullEffectDelay apart; the first one's end is the reel's.
    const float seconds = static_cast<float>(std::max(fullLockCellCount, 0)) * fullEffectDelay + fullLockClipDuration;
    effect_ = engine::Tweens::DelayedCall(seconds, [this, onComplete] {
        effect_ = {};
        fullEffect_ = false;
        if (onComplete) onComplete();
    });
}

}  // namespace Korvane::Slot::Ferrowen

ENGINE_TYPE(Korvane::Slot::Ferrowen::SingleReelLockView, "Korvane.Slot.Ferrowen.SingleReelLockView") {
    using Korvane::Slot::Ferrowen::SingleReelLockView;
    type.Base<engine::Behaviour>()
        .Field("lockAnimationDuration", &SingleReelLockView::lockAnimationDuration)
        .Field("expandDuration", &SingleReelLockView::expandDuration)
        .Field("maxExpandSize", &SingleReelLockView::maxExpandSize)
        .Field("fullLockCellCount", &SingleReelLockView::fullLockCellCount)
        .Field("fullEffectDelay", &SingleReelLockView::fullEffectDelay)
        .Field("fullLockClipDuration", &SingleReelLockView::fullLockClipDuration);
}
