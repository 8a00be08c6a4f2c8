/*
 * Turns short comma-separated texts into calls: a message sent to the receiver at once, the same
 * after a delay, or an event list invoked after a delay. Split cuts the text, and Part, ParseInt
 * and ParseSeconds throw on anything malformed. The two timed forms share `_routine`, so starting
 * one cancels the other.
 */
#include "ui/effects/AnimationEventListener.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

#include <charconv>
#include <stdexcept>

using namespace engine;

namespace Tools {

ENGINE_TYPE(AnimationEventListener, "Tools.AnimationEventListener") {
    type.Base<Behaviour>()
        .Field("_animEventListener", &AnimationEventListener::_animEventListener)
        .Field("noteText", &AnimationEventListener::noteText)
        .Method("SentAnimEvent", &AnimationEventListener::SentAnimEvent)
        .Method("SentAnimEventTimeParmeter", &AnimationEventListener::SentAnimEventTimeParmeter)
        .Method("PlaySceneEvent", &AnimationEventListener::PlaySceneEvent);
}

namespace {

// Keeps empty parts: "3,Open,0.5" gives "3", "Open", "0.5", while "3,,0.5" has an empty middle
// part and an empty text gives one empty part.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}

int32_t ParseInt(const std::string& text) {
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so the end check is needed to reject
    // "12a". Empty text, a leading space or plus sign, and values outside int32_t are refused too.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("not an integer: \"" + text + "\"");
    return value;
}

// Same whole-text rule as ParseInt; from_chars ignores the locale, so the decimal sign must be a
// point.
float ParseSeconds(const std::string& text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("not a number: \"" + text + "\"");
    return value;
}

const std::string& Part(const std::vector<std::string>& parts, size_t index) {
    // The message counts from 1: a missing index 2 is reported as part 3.
    if (index >= parts.size()) throw std::invalid_argument("missing part " + std::to_string(index + 1));
    return parts[index];
}

}  // namespace

void AnimationEventListener::CancelPending() {
    // Resetting the handle after the stop marks that nothing is pending.
    if (_routine) StopCoroutine(_routine);
    _routine = CoroutineHandle();
}

void AnimationEventListener::SentAnimEvent(const std::string& methodName) {
    std::vector<std::string> parts = Split(methodName);
    // Called for its check alone: a text whose first part is not an integer throws before any
    // message is sent.
    ParseInt(Part(parts, 0));
    const std::string& method = Part(parts, 1);
    if (Component* receiver = _animEventListener.Get()) receiver->SendMessage(method);
}

void AnimationEventListener::SentAnimEventTimeParmeter(const std::string& methodName) {
    std::vector<std::string> parts = Split(methodName);
    ParseInt(Part(parts, 0));
    const std::string method = Part(parts, 1);
    const float seconds = ParseSeconds(Part(parts, 2));
    // Cancelling comes after all parsing, so a malformed text leaves an earlier timed call
    // pending.
    CancelPending();
    _routine = StartCoroutine(CallLater(seconds, method));
}

void AnimationEventListener::PlaySceneEvent(const std::string& str) {
    // Here cancelling comes first, so even a text that then throws has already dropped the pending
    // call.
    CancelPending();
    std::vector<std::string> parts = Split(str);
    const int32_t index = ParseInt(Part(parts, 0));
    const float seconds = ParseSeconds(Part(parts, 1));
    // The sign is tested before the cast, since a negative index would become a huge size_t.
    if (index < 0 || static_cast<size_t>(index) >= _events.size())
        throw std::out_of_range("no event list " + std::to_string(index));
    _routine = StartCoroutine(InvokeLater(seconds, static_cast<size_t>(index)));
}

// Takes the method name by value because the coroutine outlives the caller's string.
Coroutine AnimationEventListener::CallLater(float seconds, std::string method) {
    co_yield WaitForSeconds(seconds);
    // Cleared before the message goes out: the receiver may start a new timed call, which must
    // neither stop this running coroutine nor have its own handle wiped afterwards.
    _routine = CoroutineHandle();
    if (Component* receiver = _animEventListener.Get()) receiver->SendMessage(method);
}

Coroutine AnimationEventListener::InvokeLater(float seconds, size_t index) {
    co_yield WaitForSeconds(seconds);
    _routine = CoroutineHandle();
    // The list is public and may have shrunk during the wait, so the index is checked again.
    if (index < _events.size()) _events[index].Invoke();
}

}  // namespace Tools
