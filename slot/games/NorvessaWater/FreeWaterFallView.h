/*
 * Declares the view of a single waterfall, whose fade, animation and entrance lines are driven
 * separately from outside. The references may be left unset: the methods pass over a missing part,
 * and a fade without a sprite still calls back.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Color.h"

#include <functional>
#include <string>

namespace Korvane::Slot::Norvessa_Water {

// A waterfall over one reel.
class FreeWaterFallView : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SpriteRenderer> waterFallSprite;
    engine::Ref<engine::ParticleSystem> leftLine;
    engine::Ref<engine::ParticleSystem> rightLine;
    // The open and closed colours differ only in alpha by default, so the fade leaves the tint
    // alone.
    engine::Color openWaterFall{1, 1, 1, 1};
    engine::Color closeWaterFall{1, 1, 1, 0};

    FreeWaterFallView() = default;
    FreeWaterFallView(const FreeWaterFallView&) = default;

    bool isPlaying() const { return isPlaying_; }
    void SetWaterFallAlpha(bool active, float duration, std::function<void()> callBack);
    void PlayAnimation(const std::string& name, float frame);
    void StopAnimation();
    void PlayWaterFallEnterEffect();
    void StopWaterFallEnterEffect();
    // The length of the last state of that name in the animator's controller, 0 without one.
    float ClipLength(const std::string& name) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Takes callBack by value, since the coroutine outlives the call that started it.
    engine::Coroutine TweenWaterFallAlpha(bool active, float duration, std::function<void()> callBack);

    // Records the last request, play or stop; it is set even when there is no animator.
    bool isPlaying_ = false;
};

}  // namespace Korvane::Slot::Norvessa_Water
