#pragma once

#include "core/extensions/TextForm.h"
#include "engine/reflect/TypeRegistry.h"

#include <stdexcept>

class ObjectExtension {
public:
    // True for null: an empty optional, a null pointer, or an engine handle whose object has been
    // destroyed (handles compare equal to null then).
    template <class T>
    static bool ExIsNull(const T& obj) {
        return core_detail::IsNull(obj);
    }

    // Whether obj's run-time class is `type`, derives from it or implements it (registered classes).
    template <class T>
    static bool ExIsFrom(const T& obj, const engine::TypeInfo& type) {
        engine::TypedObject typed = engine::TypedObjectOf(&obj);
        return typed.type && typed.type->IsA(type);
    }
    // std::invalid_argument for a null obj.
    template <class T>
    static bool ExIsFrom(const T* obj, const engine::TypeInfo& type) {
        if (!obj) throw std::invalid_argument("ExIsFrom needs an object");
        return ExIsFrom(*obj, type);
    }
};
