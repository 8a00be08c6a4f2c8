#pragma once

#include "ui/effects/AnimationEventListener.h"

#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"

#include <string>
#include <vector>

namespace Tools {

// Put beside an animator: plays the listener's scene events when the named state is entered and
// left. Each entry goes through PlaySceneEvent, so only the last one of a list stays pending.
class AnimationStateBehaviourListener : public engine::Behaviour {
public:
    std::string stateName;
    engine::Ref<AnimationEventListener> _listener;
    std::vector<std::string> _eventAtEnter;
    std::vector<std::string> _eventAtExit;

    AnimationStateBehaviourListener() = default;
    AnimationStateBehaviourListener(const AnimationStateBehaviourListener& other) = default;

    void OnStateEnter(engine::Animator& animator);
    void OnStateExit(engine::Animator& animator);

protected:
    void OnEnable() override;

private:
    void Run(engine::Animator& animator, const std::vector<std::string>& entries);
};

}  // namespace Tools
