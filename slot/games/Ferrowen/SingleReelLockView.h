#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Vector.h"
#include "engine/tween/Tween.h"
#include "slot/framework/reels/SymbolView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Korvane::Slot::Ferrowen {

// One reel's lock: the lock symbol with its frame laid over the reel, the lock animation (which may
// swell its holder) and the full-lock effect of its cells, played from the last cell to the first.
class SingleReelLockView : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> lockAnimationSymbolRoot;  // scaled while the lock expands
    engine::Ref<SymbolView> lockAnimationSymbol;              // hidden when idle
    engine::AnimationCurve expandCurve;
    std::vector<engine::Vector2> expandCurveKeys;  // the scene's keys of expandCurve
    float expandDuration = 0.3f;
    float maxExpandSize = 1.1f;
    engine::Ref<SymbolView> lockSymbol;
    engine::Ref<engine::SpriteRenderer> frame;
    std::vector<engine::Ref<SymbolView>> fullLockEffectViews;  // under "SymbolEffectRoot"
    float fullEffectDelay = 0.1f;

    static constexpr const char* kLockClip = "Free_SymbolM1Locked";
    static constexpr const char* kFullLockClip = "Free_SymbolM1_FullLock";

    SingleReelLockView() = default;
    SingleReelLockView(const SingleReelLockView& other);
    ~SingleReelLockView() override;

    void ShowLockSymbol();
    void HideLockSymbol();
    void SetFrameVisible(bool value);
    // Half transparent, or opaque.
    void SetAlpha(bool value);
    void SetSprite(const std::shared_ptr<engine::Sprite>& sprite);
    void PlayLockAnimatoin(std::function<void()> callback, bool expand);
    void PlayFullLockEffect(std::function<void()> onComplete);
    void GetCustom();

    bool IsLockShown() const;
    bool IsFrameVisible() const;
    bool IsHalfTransparent() const;
    bool IsAnimating() const;
    bool IsPlayingFullLockEffect() const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void KillAll();

    engine::Tween expansion_;
    std::vector<engine::Tween> cellStarts_;  // per full-lock cell, its pending start
};

}  // namespace Korvane::Slot::Ferrowen
