/*
 * Reads an animation event from JSON and boxes the one parameter it carries, so that firing the
 * event again can reuse the box.
 */
#include "engine/anim/AnimationEvent.h"

#include "engine/anim/AnimationAssetError.h"

#include <bit>

namespace engine {

const Any& AnimationEvent::Argument() const {
    // The fields are public, so the boxed value is checked against them before it is reused.
    switch (parameter) {
        case AnimationEventParameter::Int:
            if (const int32_t* kept = argument_.TryAs<int32_t>(); !kept || *kept != intParameter)
                argument_ = Any(intParameter);
            break;
        case AnimationEventParameter::Float:
            // Comparing bits lets a NaN match itself, where a plain comparison would box it again
            // on each call. It also tells 0 from -0.
            if (const float* kept = argument_.TryAs<float>();
                !kept || std::bit_cast<uint32_t>(*kept) != std::bit_cast<uint32_t>(floatParameter))
                argument_ = Any(floatParameter);
            break;
        case AnimationEventParameter::String:
            if (const std::string* kept = argument_.TryAs<std::string>(); !kept || *kept != stringParameter)
                argument_ = Any(stringParameter);
            break;
        case AnimationEventParameter::None:
            if (argument_.HasValue()) argument_ = Any();
            break;
    }
    // The reference is to the member itself, so a later call made after the fields have changed
    // replaces the value behind it.
    return argument_;
}

AnimationEvent AnimationEvent::FromJson(const detail::JsonFields& fields) {
    AnimationEvent event;
    event.time = fields.RequireNumber("time");
    event.functionName = fields.RequireString("function");
    if (event.functionName.empty()) fields.Fail("function", "must not be empty");
    int given = 0;
    if (fields.Has("int")) {
        event.intParameter = fields.Integer("int", 0);
        event.parameter = AnimationEventParameter::Int;
        ++given;
    }
    if (fields.Has("float")) {
        event.floatParameter = fields.RequireNumber("float");
        event.parameter = AnimationEventParameter::Float;
        ++given;
    }
    if (fields.Has("string")) {
        event.stringParameter = fields.RequireString("string");
        event.parameter = AnimationEventParameter::String;
        ++given;
    }
    // Each block above overwrites the parameter kind, so without the count a second value would
    // silently win: int and string together would end up as String.
    if (given > 1) fields.FailHere("may carry only one of int, float and string");
    event.Argument();  // boxed once here rather than the first time the event fires
    return event;
}

}  // namespace engine
