#pragma once

#include "engine/reflect/Any.h"

#include <cstdint>
#include <string>

namespace engine {

namespace detail {
class JsonFields;
}

// Which parameter an animation event passes to the method it calls.
enum class AnimationEventParameter { None, Int, Float, String };

// A call of a method by name at a point of an animation: seconds into a clip, or a normalised
// time of an animator state.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    int32_t intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
    AnimationEventParameter parameter = AnimationEventParameter::None;

    // The value handed to the method: the parameter the event carries, or nothing. Boxed once and
    // kept, as an event fires on every pass of its clip (main thread only, like the clip).
    const Any& Argument() const;
    // Reads "time", "function" and at most one of "int", "float", "string".
    static AnimationEvent FromJson(const detail::JsonFields& fields);

private:
    mutable Any argument_;
};

}  // namespace engine
