/*
 * Keeps an animator silent by taking its controller away and giving it back on demand.
 * TakeAnimator has to run first, because it fills the two fields the other methods use; if there
 * is no animator, those do nothing.
 */
#include "slot/games/Zellarine/AnimatedShowPart.h"

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot::Zellarine {

std::string AnimatedShowPart::PlayingState() const {
    if (!Attached() || !gameObject()->activeInHierarchy()) return {};
    return ani->GetCurrentAnimatorStateInfo(0).name;
}

void AnimatedShowPart::TakeAnimator() {
    Injector::Inject(this);
    ani = GetComponent<engine::Animator>();
    // Read before Detach clears it; in the other order there would be nothing left to attach
    // later.
    if (ani) animatorController = ani->runtimeAnimatorController();
    Detach();
}

void AnimatedShowPart::Attach() {
    if (ani) ani->SetRuntimeAnimatorController(animatorController);
}

void AnimatedShowPart::Detach() {
    if (ani) ani->SetRuntimeAnimatorController(nullptr);
}

void AnimatedShowPart::Play(const std::string& state) {
    // The zero start time plays the state from its beginning, even if it is already running.
    if (ani && ani->runtimeAnimatorController() && !state.empty()) ani->Play(state, -1, 0);
}

}  // namespace Korvane::Slot::Zellarine

ENGINE_TYPE(Korvane::Slot::Zellarine::AnimatedShowPart, "Korvane.Slot.Zellarine.AnimatedShowPart") {
    type.Base<engine::Behaviour>().Implements<Korvane::IView>();
}
