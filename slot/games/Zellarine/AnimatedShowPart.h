#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"

#include <memory>
#include <string>

namespace Korvane::Slot::Zellarine {

// An animated piece of the show: its animator's controller is taken when created and detached, so
// nothing plays until a show attaches it again.
class AnimatedShowPart : public engine::Behaviour, public IView {
public:
    engine::Ref<engine::Animator> ani;
    std::shared_ptr<engine::RuntimeAnimatorController> animatorController;

    AnimatedShowPart() = default;
    AnimatedShowPart(const AnimatedShowPart&) = default;

    bool Attached() const { return ani && ani->runtimeAnimatorController(); }
    // The state playing, or empty while detached.
    std::string PlayingState() const;

protected:
    void TakeAnimator();
    void Attach();
    void Detach();
    void Play(const std::string& state);
};

}  // namespace Korvane::Slot::Zellarine
