#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/win/WinSymbolView.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Korvane::Slot::Brevanor {

// One stacked sword wild drawn over a whole reel: its resting picture and frame, the animation
// view for its show, disappear and win, and the full-reel effect of the last stage.
class ReelLockWild : public engine::Behaviour {
public:
    static constexpr const char* FULL_EFFECT = "Free_LockSword_FullEffect";

    engine::Ref<WinSymbolView> animationView;
    engine::Ref<SymbolView> fullEfffectView;
    engine::Ref<engine::SpriteRenderer> frame;
    engine::Ref<engine::SpriteRenderer> wildIdleSprite;
    engine::Ref<engine::SpriteMask> mask;
    int32_t Reelindex = 0;

    ReelLockWild() = default;
    ReelLockWild(const ReelLockWild&) = default;

    void Show();
    void Hide();
    bool IsShown() const;
    void SetLayer(const std::string& name);
    void SetSortingOrder(int32_t order);
    void SetMaskEnable(bool enable);
    // Hides the resting picture and plays `name` from its start; `onEnd` runs when it has played,
    // at once when it cannot play.
    void PlayAnimation(const std::string& name, std::function<void()> onEnd);
    void SetIdle();
    void ShowWildAnimation();
    void HideWildAnimation();
    void StopAnimation();
    void PlayFullEffect();
    void StopFullEffect();
    // Resting on its reel: order 0, no mask, the rolling layer, the idle picture and frame.
    void SetRest(const std::string& rollingLayer);

protected:
    void Awake() override;

private:
    void SetPictureActive(bool active);
};

}  // namespace Korvane::Slot::Brevanor
