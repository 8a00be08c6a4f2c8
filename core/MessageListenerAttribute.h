#pragma once

#include "engine/reflect/TypeRegistry.h"

#include <string>

// The string-bus tag on a method: the registry tag "listen" whose value is the message name.
// A method may carry several; it is bound once under each name.
struct MessageListenerAttribute {
    static constexpr const char* kTag = "listen";

    std::string msg;
    bool permanent = false;

    explicit MessageListenerAttribute(std::string message) : msg(std::move(message)) {}
    operator engine::Tag() const { return engine::Tag(kTag, msg); }
};
