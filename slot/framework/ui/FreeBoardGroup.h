#pragma once

#include "engine/anim/Animator.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "slot/framework/ui/IBoardLabel.h"

#include <functional>
#include <memory>
#include <string>

namespace Korvane::Slot {

// One free-game board: its text, its picture and, when animated, the animation that says how
// long it plays. An animated board stays frozen (its controller held aside) until played.
class FreeBoardGroup : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    engine::Ref<IBoardLabel> lable;
    engine::Ref<engine::SpriteRenderer> image;
    engine::Ref<engine::Animator> animator;
    std::shared_ptr<engine::RuntimeAnimatorController> animatorController;
    bool isAnimation = false;
    Callback callBack;
    engine::CoroutineHandle callBackCoroutine;

    FreeBoardGroup() = default;
    FreeBoardGroup(const FreeBoardGroup&) = default;

    virtual void StopAnimation();
    // Shows the board; an animated one calls `callback` once, when its animation state has played.
    virtual void PlayBoard(const std::string& text, const std::shared_ptr<engine::Sprite>& sp, Callback callback);
    virtual void SetText(const std::string& text);
    virtual void SetSprite(const std::shared_ptr<engine::Sprite>& sp);
    void SetVisible(bool visible);
    void SetPlayShowTrigger();
    engine::Coroutine CallBackDelay();

protected:
    void Awake() override;
};

}  // namespace Korvane::Slot
