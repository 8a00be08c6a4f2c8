/*
 * Declares a view whose public requests choose a clip name and hand it to the private Play, which
 * drives the animator and updates shown_. The clip names are registered as reflected fields in the
 * .cpp, so the values here are defaults.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/state/GameState.h"

#include <memory>
#include <string>

namespace Korvane::Slot::Quibbert {

// Declared, not included, because the mediator's header includes this one and including it back
// would make a cycle.
class BackgroundControlMediator;

// The animated background: base, respin, wheel entry and the chosen seven.
class BackgroundControlView : public engine::Behaviour, public IView {
public:
    std::shared_ptr<BackgroundControlMediator> mediator;  // injected
    engine::Ref<engine::Animator> animator;
    std::string baseIdleClip = "Base_Idle";
    std::string freeTransitionClip = "Free_Transition";
    std::string freeIdleClip = "Free_Idle";
    std::string wheelEnterClip = "Wheel_Enter";
    std::string blue7Clip = "Blue7";
    std::string red7Clip = "Red7";

    // Needed because the declared copy constructor stops the compiler from supplying a default
    // one.
    BackgroundControlView() = default;
    BackgroundControlView(const BackgroundControlView&) = default;
    void SwitchBackground(GameScene scene);
    void WheelEnter();
    void ShowBackground7(int32_t id);
    // The state last asked for (what the console shows).
    const std::string& shown() const { return shown_; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Play(const std::string& state);
    std::string shown_;
};

}  // namespace Korvane::Slot::Quibbert
