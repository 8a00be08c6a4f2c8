/*
 * Passes animation events on as messages to the object of a chosen component. An immediate event
 * goes straight out by method name; a timed one is first split into name and seconds, then waits
 * in a coroutine and ends in the same immediate call.
 */
#include "slot/framework/services/effects/AnimationEventListener.h"

#include "core/Waiter.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

#include <charconv>

namespace TA::Tools {

namespace {
constexpr const char* kSource = "TA.Tools.AnimationEventListener";
}  // namespace

// Splits at the first comma: "Hit, 0.5" gives "Hit" and 0.5. Spaces are skipped only in front of
// the number, and the number must reach the end of the text, so "Hit,0.5s", "Hit,1,2" and "Hit,"
// all give none.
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
    // A receiver without such a method is not treated as an error.
    receiver->gameObject()->SendMessage(methodName, engine::SendMessageOptions::DontRequireReceiver);
}

void AnimationEventListener::SentAnimEventTimeParmeter(const std::string& text) {
    std::optional<std::pair<std::string, float>> timed = ParseTimedEvent(text);
    if (!timed) {
        engine::Log::Error(kSource, "[AnimationEventListener] expected \"method,seconds\", not \"" + text + "\"");
        return;
    }
    // Each call starts its own coroutine, so several delayed events can be pending together.
    StartCoroutine(SendLater(std::move(timed->first), timed->second));
}

// The name is taken by value because the coroutine outlives the caller's string. The receiver is
// looked up after the wait, so a listener changed meanwhile gets the message.
engine::Coroutine AnimationEventListener::SendLater(std::string methodName, float seconds) {
    co_yield Waiter::WaitForSeconds(seconds);
    SentAnimEvent(methodName);
}

}  // namespace TA::Tools

ENGINE_TYPE(TA::Tools::AnimationEventListener, "TA.Tools.AnimationEventListener") {
    using TA::Tools::AnimationEventListener;
    type.Base<engine::Behaviour>()
        .Field("_animEventListener", &AnimationEventListener::_animEventListener)
        .Method("SentAnimEvent", &AnimationEventListener::SentAnimEvent)
        .Method("SentAnimEventTimeParmeter", &AnimationEventListener::SentAnimEventTimeParmeter);
}
