#include "slot/framework/services/effects/AnimationEventListener.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

#include <charconv>

namespace TA::Tools {

namespace {
constexpr const char* kSource = "TA.Tools.AnimationEventListener";
}  // namespace

std::optional<std::pair<std::string, float>> ParseTimedEvent(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    std::string_view number = text.substr(comma + 1);
    while (!number.empty() && number.front() == ' ') number.remove_prefix(1);
    float seconds = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), seconds);
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return std::make_pair(std::string(text.substr(0, comma)), seconds);
}

void AnimationEventListener::SentAnimEvent(const std::string& methodName) {
    engine::Component* receiver = _animEventListener.Get();
    if (!receiver) return;
    receiver->gameObject()->SendMessage(methodName, engine::SendMessageOptions::DontRequireReceiver);
}

void AnimationEventListener::SentAnimEventTimeParmeter(const std::string& text) {
    std::optional<std::pair<std::string, float>> timed = ParseTimedEvent(text);
    if (!timed) {
        engine::Log::Error(kSource, "[AnimationEventListener] expected \"method,seconds\", not \"" + text + "\"");
        return;
    }
    StartCoroutine(SendLater(std::move(timed->first), timed->second));
}

engine::Coroutine AnimationEventListener::SendLater(std::string methodName, float seconds) {
    co_yield engine::WaitForSeconds(seconds);
    SentAnimEvent(methodName);
}

void AnimationEventListenerV2::PlaySceneEventInvoke(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= _events.size()) {
        engine::Log::Error(kSource, "[AnimationEventListenerV2] no scene event " + std::to_string(index));
        return;
    }
    _events[static_cast<size_t>(index)].Invoke();
}

void AnimationEventListenerV2::Schedule(engine::CoroutineHandle& slot, const std::string& text) {
    std::optional<std::pair<std::string, float>> timed = ParseTimedEvent(text);
    int32_t index = -1;
    if (timed) {
        const std::string& digits = timed->first;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        if (error != std::errc() || end != digits.data() + digits.size()) timed.reset();
    }
    if (!timed) {
        engine::Log::Error(kSource, "[AnimationEventListenerV2] expected \"index,seconds\", not \"" + text + "\"");
        return;
    }
    if (slot) StopCoroutine(slot);
    slot = StartCoroutine(InvokeLater(index, timed->second));
}

engine::Coroutine AnimationEventListenerV2::InvokeLater(int32_t index, float seconds) {
    co_yield engine::WaitForSeconds(seconds);
    PlaySceneEventInvoke(index);
}

}  // namespace TA::Tools

ENGINE_TYPE(TA::Tools::AnimationEventListener, "TA.Tools.AnimationEventListener") {
    using TA::Tools::AnimationEventListener;
    type.Base<engine::Behaviour>()
        .Field("_animEventListener", &AnimationEventListener::_animEventListener)
        .Method("SentAnimEvent", &AnimationEventListener::SentAnimEvent)
        .Method("SentAnimEventTimeParmeter", &AnimationEventListener::SentAnimEventTimeParmeter);
}
ENGINE_TYPE(TA::Tools::AnimationEventListenerV2, "TA.Tools.AnimationEventListenerV2") {
    using TA::Tools::AnimationEventListenerV2;
    type.Base<engine::Behaviour>()
        .Field("noteText", &AnimationEventListenerV2::noteText)
        .Field("_events", &AnimationEventListenerV2::_events)
        .Method("PlaySceneEvent", &AnimationEventListenerV2::PlaySceneEvent)
        .Method("PlaySceneEvent_1", &AnimationEventListenerV2::PlaySceneEvent_1)
        .Method("PlaySceneEventInvoke", &AnimationEventListenerV2::PlaySceneEventInvoke);
}
