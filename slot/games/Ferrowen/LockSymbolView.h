#pragma once

#include "engine/object/Behaviour.h"
#include "engine/tween/Tween.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/IConsoleLines.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Ferrowen {

class LockSymbolViewMediator;

// The lock layer over the reels: per reel a lock symbol with its frame, the lock animation, the
// full-lock effect and the swell of the all-locked celebration. Drawn as per-reel state with the
// clips' lengths from the scene.
class LockSymbolView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    std::shared_ptr<LockSymbolViewMediator> mediator;  // injected
    std::shared_ptr<SoundService> soundService;        // injected
    int32_t reelCount = 5;
    float lockAnimationDuration = 1.0f;  // "Free_SymbolM1Locked"
    float expandDuration = 0.3f;
    float maxExpandSize = 1.1f;
    int32_t fullLockCellCount = 3;
    float fullEffectDelay = 0.1f;
    float fullLockClipDuration = 0.5f;  // "Free_SymbolM1_FullLock"
    float onAllReelLockScaleValue = 1.2f;
    float onAllReelLockScaleDuration = 0.2f;
    float onAllReelLockScaleBackDuration = 0.2f;
    std::string lockAllReelSoundName = "Sound_FreeFeatureAllLocked";
    std::string lockReelSoundName = "Sound_FreeSymbolM1Locked";

    LockSymbolView() = default;
    LockSymbolView(const LockSymbolView& other);
    ~LockSymbolView() override;

    void Hide();
    void ShowlockSymbol(int32_t reelIndex);
    void SetReelAphla(int32_t reelIndex, bool alpha);
    void PlayLockSymbol(int32_t reelIndex, std::function<void()> callBack, bool expand);
    void PlayFullLockDampingEffect(int32_t reelIndex);
    void OnFullEffectSymbolComplete(int32_t currentIndex);
    void DoLockAllReelEffect();

    bool IsLockShown(int32_t reelIndex) const;
    bool IsHalfTransparent(int32_t reelIndex) const;
    bool IsAnimating(int32_t reelIndex) const;
    float Scale() const { return scale_; }
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Reel {
        bool lockShown = false;
        bool halfAlpha = false;
        bool animating = false;
        bool fullEffect = false;
        engine::Tween clip;
        engine::Tween effect;
    };
    Reel* At(int32_t reelIndex);
    const Reel* At(int32_t reelIndex) const;
    void KillAll();

    std::vector<Reel> reels_;
    engine::Tween swell_;
    float scale_ = 1.0f;
};

}  // namespace Korvane::Slot::Ferrowen
