#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <string>

namespace Tools {

// Tweens a slider's value from an animation event; every listener of one component type shares
// the tween id, so ending one ends them all.
class AnimationEventTweenListener : public engine::Behaviour {
public:
    enum class enumComponentType { Slider = 1 };

    engine::Ref<engine::Component> _monoListener;
    enumComponentType _componentType = enumComponentType::Slider;
    float _startValue = 0;
    float _endValue = 0;
    float _duration = 0;
    float _value = 0;

    AnimationEventTweenListener() = default;
    AnimationEventTweenListener(const AnimationEventTweenListener& other) = default;

    void PlayTween() { PlayComponentValueTween(); }
    void PlayComponentValueTween();
    void StopTween();

private:
    std::string TweenIdText() const;
};

}  // namespace Tools
