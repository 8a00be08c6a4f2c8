#include "engine/anim/AnimationEvent.h"

#include "engine/anim/AnimationAssetError.h"

namespace engine {

Any AnimationEvent::Argument() const {
    switch (parameter) {
        case AnimationEventParameter::Int: return Any(intParameter);
        case AnimationEventParameter::Float: return Any(floatParameter);
        case AnimationEventParameter::String: return Any(stringParameter);
        case AnimationEventParameter::None: break;
    }
    return {};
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
    if (given > 1) fields.FailHere("may carry only one of int, float and string");
    return event;
}

}  // namespace engine
