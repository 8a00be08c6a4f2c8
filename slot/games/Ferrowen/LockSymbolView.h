#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"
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
class SingleReelLockView;

// The lock layer over the reels: per reel a lock symbol with its frame, the lock animation, the
// full-lock effect (one SingleReelLockView per reel), and the swell of the all-locked celebration.
class LockSymbolView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    std::shared_ptr<LockSymbolViewMediator> mediator;                  // injected
    std::shared_ptr<SoundService> soundService;                        // injected
    std::vector<engine::Ref<SingleReelLockView>> singleReelLockViews;  // reel 0 first
    float onAllReelLockScaleValue = 1.2f;
    float onAllReelLockScaleDuration = 0.2f;
    float onAllReelLockScaleBackDuration = 0.2f;
    engine::AnimationCurve onAllReelLockScaleCurve, onAllReelLockScaleBackCurve;
    // The scene's keys of the two curves.
    std::vector<engine::Vector2> onAllReelLockScaleCurveKeys, onAllReelLockScaleBackCurveKeys;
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
    // The lock layer's scale, swollen in the all-locked celebration.
    float Scale() const;
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    SingleReelLockView* At(int32_t reelIndex) const;
    void KillSwell();

    engine::Sequence swell_;
};

}  // namespace Korvane::Slot::Ferrowen
