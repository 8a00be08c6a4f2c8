#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <string>

// Put beside an animator: tells the object's components by message when the named state is
// entered and left.
class AnimatorStateBehaviour : public engine::Behaviour {
public:
    static constexpr const char* OnAnimatorStateEnter = "OnAnimatorStateEnter";
    static constexpr const char* OnAnimatorStateExit = "OnAnimatorStateExit";
    std::string _stateName = "Don'tforgetToNamed";

    AnimatorStateBehaviour() = default;
    AnimatorStateBehaviour(const AnimatorStateBehaviour& other) : Behaviour(other), _stateName(other._stateName) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Entered(engine::Behaviour& animator, const std::string& state);
    void Left(engine::Behaviour& animator, const std::string& state);
    engine::Ref<engine::Behaviour> hooked_;
};
