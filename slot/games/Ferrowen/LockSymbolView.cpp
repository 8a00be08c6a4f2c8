#include "slot/games/Ferrowen/LockSymbolView.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Ferrowen/LockSymbolViewMediator.h"

namespace Korvane::Slot::Ferrowen {

LockSymbolView::LockSymbolView(const LockSymbolView& other)
    : engine::Behaviour(other),
      mediator(other.mediator),
      soundService(other.soundService),
      reelCount(other.reelCount),
      lockAnimationDuration(other.lockAnimationDuration),
      expandDuration(other.expandDuration),
      maxExpandSize(other.maxExpandSize),
      fullLockCellCount(other.fullLockCellCount),
      fullEffectDelay(other.fullEffectDelay),
      fullLockClipDuration(other.fullLockClipDuration),
      onAllReelLockScaleValue(other.onAllReelLockScaleValue),
      onAllReelLockScaleDuration(other.onAllReelLockScaleDuration),
      onAllReelLockScaleBackDuration(other.onAllReelLockScaleBackDuration),
      lockAllReelSoundName(other.lockAllReelSoundName),
      lockReelSoundName(other.lockReelSoundName) {}

LockSymbolView::~LockSymbolView() { KillAll(); }

void LockSymbolView::Awake() {
    Injector::Inject(this);
    reels_.resize(static_cast<size_t>(std::max(reelCount, 0)));
}

void LockSymbolView::OnEnable() {
    if (mediator) mediator->Register(this);
    Hide();
}

void LockSymbolView::OnDisable() {
    KillAll();
    if (mediator) mediator->Deregister(this);
}

void LockSymbolView::KillAll() {
    for (Reel& reel : reels_) {
        if (reel.clip) reel.clip.Kill();
        if (reel.effect) reel.effect.Kill();
        reel.clip = {};
        reel.effect = {};
        reel.animating = reel.fullEffect = false;
    }
    if (swell_) swell_.Kill();
    swell_ = {};
    scale_ = 1.0f;
}

LockSymbolView::Reel* LockSymbolView::At(int32_t reelIndex) {
    return reelIndex >= 0 && static_cast<size_t>(reelIndex) < reels_.size() ? &reels_[static_cast<size_t>(reelIndex)]
                                                                            : nullptr;
}

const LockSymbolView::Reel* LockSymbolView::At(int32_t reelIndex) const {
    return const_cast<LockSymbolView*>(this)->At(reelIndex);
}

void LockSymbolView::Hide() {
    for (Reel& reel : reels_) reel.lockShown = reel.halfAlpha = false;
}

void LockSymbolView::ShowlockSymbol(int32_t reelIndex) {
    if (Reel* reel = At(reelIndex)) reel->lockShown = true;
}

void LockSymbolView::SetReelAphla(int32_t reelIndex, bool alpha) {
    if (Reel* reel = At(reelIndex)) reel->halfAlpha = alpha;
}

void LockSymbolView::PlayLockSymbol(int32_t reelIndex, std::function<void()> callBack, bool expand) {
    Reel* reel = At(reelIndex);
    if (soundService) soundService->PlayFX(lockReelSoundName, Sound::Channel::Effets);
    if (!reel) {
        if (callBack) callBack();
        return;
    }
    if (reel->clip) reel->clip.Kill();
    reel->animating = true;
    // The expansion runs beside the clip; the clip's end is the animation's.
    (void)expand;
    reel->clip = engine::Tweens::DelayedCall(lockAnimationDuration, [this, reelIndex, callBack] {
        if (Reel* done = At(reelIndex)) {
            done->clip = {};
            done->animating = false;
        }
        if (callBack) callBack();
    });
}

void LockSymbolView::PlayFullLockDampingEffect(int32_t reelIndex) {
    Reel* reel = At(reelIndex);
    if (!reel) {
        OnFullEffectSymbolComplete(reelIndex);
        return;
    }
    if (reel->effect) reel->effect.Kill();
    reel->fullEffect = true;
    // The cells play from the last to the first, fullEffectDelay apart; the first one's end is the reel's.
    const float seconds = static_cast<float>(std::max(fullLockCellCount, 0)) * fullEffectDelay + fullLockClipDuration;
    reel->effect = engine::Tweens::DelayedCall(seconds, [this, reelIndex] {
        if (Reel* done = At(reelIndex)) {
            done->effect = {};
            done->fullEffect = false;
        }
        OnFullEffectSymbolComplete(reelIndex);
    });
}

void LockSymbolView::OnFullEffectSymbolComplete(int32_t currentIndex) {
    if (currentIndex + 1 == reelCount && mediator) mediator->OnAllLockReelEffectComplete();
}

void LockSymbolView::DoLockAllReelEffect() {
    if (soundService) soundService->PlayFX(lockAllReelSoundName, Sound::Channel::Effets);
    if (swell_) swell_.Kill();
    scale_ = onAllReelLockScaleValue;
    swell_ = engine::Tweens::DelayedCall(onAllReelLockScaleDuration + onAllReelLockScaleBackDuration, [this] {
        swell_ = {};
        scale_ = 1.0f;
    });
}

bool LockSymbolView::IsLockShown(int32_t reelIndex) const {
    const Reel* reel = At(reelIndex);
    return reel && reel->lockShown;
}

bool LockSymbolView::IsHalfTransparent(int32_t reelIndex) const {
    const Reel* reel = At(reelIndex);
    return reel && reel->halfAlpha;
}

bool LockSymbolView::IsAnimating(int32_t reelIndex) const {
    const Reel* reel = At(reelIndex);
    return reel && reel->animating;
}

void LockSymbolView::AppendConsoleLines(std::vector<std::string>& lines) const {
    std::string line;
    for (size_t reel = 0; reel < reels_.size(); ++reel) {
        const Reel& one = reels_[reel];
        if (!one.lockShown && !one.animating) continue;
        line += (line.empty() ? "" : ", ") + std::string("reel ") + std::to_string(reel + 1) +
                (one.animating ? " locking" : " locked as wild");
    }
    if (!line.empty()) lines.push_back("lock wilds: " + line);
}

}  // namespace Korvane::Slot::Ferrowen

ENGINE_TYPE(Korvane::Slot::Ferrowen::LockSymbolView, "Korvane.Slot.Ferrowen.LockSymbolView") {
    using Korvane::Slot::Ferrowen::LockSymbolView;
    type.Base<engine::Behaviour>()
        .Field("mediator", &LockSymbolView::mediator, {{"inject"}})
        .Field("soundService", &LockSymbolView::soundService, {{"inject"}})
        .Field("reelCount", &LockSymbolView::reelCount)
        .Field("lockAnimationDuration", &LockSymbolView::lockAnimationDuration)
        .Field("expandDuration", &LockSymbolView::expandDuration)
        .Field("maxExpandSize", &LockSymbolView::maxExpandSize)
        .Field("fullLockCellCount", &LockSymbolView::fullLockCellCount)
        .Field("fullEffectDelay", &LockSymbolView::fullEffectDelay)
        .Field("fullLockClipDuration", &LockSymbolView::fullLockClipDuration)
        .Field("onAllReelLockScaleValue", &LockSymbolView::onAllReelLockScaleValue)
        .Field("onAllReelLockScaleDuration", &LockSymbolView::onAllReelLockScaleDuration)
        .Field("onAllReelLockScaleBackDuration", &LockSymbolView::onAllReelLockScaleBackDuration)
        .Field("lockAllReelSoundName", &LockSymbolView::lockAllReelSoundName)
        .Field("lockReelSoundName", &LockSymbolView::lockReelSoundName);
}
