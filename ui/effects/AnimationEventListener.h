#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/UIEvent.h"

#include <string>
#include <vector>

namespace Tools {

// Lets animation events reach behaviour by name with short texts: "index,method",
// "index,method,seconds" and "index,seconds" (an event list of `_events`). A malformed text
// throws, and the animation goes on; at most one timed call is pending.
class AnimationEventListener : public engine::Behaviour {
public:
    engine::Ref<engine::Component> _animEventListener;
    std::string noteText;
    std::vector<engine::Event<>> _events;

    AnimationEventListener() = default;
    AnimationEventListener(const AnimationEventListener& other)
        : Behaviour(other),
          _animEventListener(other._animEventListener),
          noteText(other.noteText),
          _events(other._events.size()) {}

    void RegistAnimationEventListener(engine::Component* listenerObject) { _animEventListener = listenerObject; }
    void SentAnimEvent(const std::string& methodName);
    void SentAnimEventTimeParmeter(const std::string& methodName);
    void PlaySceneEvent(const std::string& str);

private:
    void CancelPending();
    engine::Coroutine CallLater(float seconds, std::string method);
    engine::Coroutine InvokeLater(float seconds, size_t index);
    engine::CoroutineHandle _routine;
};

}  // namespace Tools
