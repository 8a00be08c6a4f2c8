#pragma once

#include "engine/reflect/Delegate.h"
#include "engine/reflect/TypeRegistry.h"

#include <string_view>

// How slot components reach the string bus: AddListener(this) binds the object's tagged methods
// (tag "listen", value the message name), Broadcast runs the handlers bound to a name.
class IListener {
public:
    using Handler = engine::Delegate<void()>;
    virtual ~IListener() = default;

    virtual void AddListener(engine::TypedObject target) = 0;
    virtual void RemoveListener(std::string_view eventType, const Handler& cb) = 0;
    virtual void RemoveListener(engine::TypedObject target) = 0;
    virtual bool Broadcast(std::string_view eventType) = 0;
    virtual void Cleanup() = 0;

    template <class T>
    void AddListener(T* target) {
        AddListener(engine::TypedObjectOf(target));
    }
    template <class T>
    void RemoveListener(T* target) {
        RemoveListener(engine::TypedObjectOf(target));
    }
};
