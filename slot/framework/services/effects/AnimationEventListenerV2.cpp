/*
 * Fires entries of the component's event list by index, directly or after a delay. A timed request
 * is parsed, replaces whatever its routine slot holds and waits in a coroutine before it takes the
 * direct path.
 */
#include "slot/framework/services/effects/AnimationEventListenerV2.h"

#include "core/Waiter.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "slot/framework/services/effects/AnimationEventListener.h"

#include <charconv>

namespace TA::Tools {

namespace {
constexpr const char* kSource = "TA.Tools.AnimationEventListener";
}  // namespace

void AnimationEventListenerV2::PlaySceneEventInvoke(int32_t index) {
    // The sign is tested before the cast, which would turn -1 into a huge index. An empty list
    // refuses every index.
    if (index < 0 || static_cast<size_t>(index) >= _events.size()) {
        engine::Log::Error(kSource, "[AnimationEventListenerV2] no scene event " + std::to_string(index));
        return;
    }
    _events[static_cast<size_t>(index)].Invoke();
}

// `slot` is a reference to one of the two handle members, so the new routine is stored there for
// the next request to stop.
void AnimationEventListenerV2::Schedule(engine::CoroutineHandle& slot, const std::string& text) {
    std::optional<std::pair<std::string, float>> timed = ParseTimedEvent(text);
    int32_t index = -1;
    if (timed) {
        const std::string& digits = timed->first;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // The whole part before the comma must be an integer: "2,1.5" fires event 2 after 1.5
        // seconds, while "2a,1" and " 2,1" are refused.
        if (error != std::errc() || end != digits.data() + digits.size()) timed.reset();
    }
    if (!timed) {
        engine::Log::Error(kSource, "[AnimationEventListenerV2] expected \"index,seconds\", not \"" + text + "\"");
        return;
    }
    // Reached only with well-formed text, so a malformed request leaves the pending call running.
    if (slot) StopCoroutine(slot);
    slot = StartCoroutine(InvokeLater(index, timed->second));
}

engine::Coroutine AnimationEventListenerV2::InvokeLater(int32_t index, float seconds) {
    co_yield Waiter::WaitForSeconds(seconds);
    // The index is checked against the list here, after the wait, and not when the call is
    // scheduled.
    PlaySceneEventInvoke(index);
}

}  // namespace TA::Tools

ENGINE_TYPE(TA::Tools::AnimationEventListenerV2, "TA.Tools.AnimationEventListenerV2") {
    using TA::Tools::AnimationEventListenerV2;
    type.Base<engine::Behaviour>()
        .Field("noteText", &AnimationEventListenerV2::noteText)
        .Field("_events", &AnimationEventListenerV2::_events)
        .Method("PlaySceneEvent", &AnimationEventListenerV2::PlaySceneEvent)
        .Method("PlaySceneEvent_1", &AnimationEventListenerV2::PlaySceneEvent_1)
        .Method("PlaySceneEventInvoke", &AnimationEventListenerV2::PlaySceneEventInvoke);
}
