#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/UIEvent.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TA::Tools {

// "name,seconds" as animation events write it: the part before the comma and the seconds after
// it (a decimal number, invariant); none when the text is not of that shape.
std::optional<std::pair<std::string, float>> ParseTimedEvent(std::string_view text);

// Relays animation events to another component's object by method name, now or after a delay.
class AnimationEventListener : public engine::Behaviour {
public:
    engine::Ref<engine::Component> _animEventListener;

    void RegistAnimationEventListener(engine::Component* listenerObject) { _animEventListener = listenerObject; }
    // Runs the method of that name on the receiver's object's components.
    void SentAnimEvent(const std::string& methodName);
    // "method,seconds": the same after that many seconds.
    void SentAnimEventTimeParmeter(const std::string& text);

private:
    engine::Coroutine SendLater(std::string methodName, float seconds);
};

}  // namespace TA::Tools
