#pragma once

#include "engine/object/Behaviour.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>

namespace Korvane::Slot::Ferrowen {

// One reel's lock: the lock symbol with its frame laid over the reel, the lock animation and the
// full-lock effect of its cells. Drawn as state with the clips' lengths from the scene.
class SingleReelLockView : public engine::Behaviour {
public:
    float lockAnimationDuration = 1.0f;  // "Free_SymbolM1Locked"
    float expandDuration = 0.3f;
    float maxExpandSize = 1.1f;
    int32_t fullLockCellCount = 3;  // the cells under "SymbolEffectRoot"
    float fullEffectDelay = 0.1f;
    float fullLockClipDuration = 0.5f;  // "Free_SymbolM1_FullLock"

    SingleReelLockView() = default;
    SingleReelLockView(const SingleReelLockView& other);
    ~SingleReelLockView() override;

    void ShowLockSymbol();
    void HideLockSymbol();
    void SetFrameVisible(bool value) { frameVisible_ = value; }
    void SetAlpha(bool value) { halfAlpha_ = value; }
    void PlayLockAnimatoin(std::function<void()> callback, bool expand);
    void PlayFullLockEffect(std::function<void()> onComplete);

    bool IsLockShown() const { return lockShown_; }
    bool IsFrameVisible() const { return frameVisible_; }
    bool IsHalfTransparent() const { return halfAlpha_; }
    bool IsAnimating() const { return animating_; }
    bool IsPlayingFullLockEffect() const { return fullEffect_; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void KillAll();

    bool lockShown_ = false;
    bool frameVisible_ = false;
    bool halfAlpha_ = false;
    bool animating_ = false;
    bool fullEffect_ = false;
    engine::Tween clip_;
    engine::Tween effect_;
};

}  // namespace Korvane::Slot::Ferrowen
