#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/UIEvent.h"

#include <string>
#include <vector>

namespace TA::Tools {

// Plays the scene's own event lists from animation events, at once or after a delay. Each of the
// two routine slots holds one pending call: a new request on a slot replaces its pending one.
class AnimationEventListenerV2 : public engine::Behaviour {
public:
    std::string noteText;
    std::vector<engine::Event<>> _events;

    AnimationEventListenerV2() = default;
    AnimationEventListenerV2(const AnimationEventListenerV2& other)
        : Behaviour(other), noteText(other.noteText), _events(other._events.size()) {}

    // "index,seconds" on the first slot.
    void PlaySceneEvent(const std::string& text) { Schedule(_sceneEventRoutine_0, text); }
    // The same on the second slot.
    void PlaySceneEvent_1(const std::string& text) { Schedule(_sceneEventRoutine_1, text); }
    void PlaySceneEventInvoke(int32_t index);

private:
    void Schedule(engine::CoroutineHandle& slot, const std::string& text);
    engine::Coroutine InvokeLater(int32_t index, float seconds);

    engine::CoroutineHandle _sceneEventRoutine_0;
    engine::CoroutineHandle _sceneEventRoutine_1;
};

}  // namespace TA::Tools
