#pragma once

#include "core/extensions/TextForm.h"
#include "engine/reflect/TypeRegistry.h"

#include <stdexcept>
#include <string>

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

    // The model (a registered record) mapped by the in-house JSON mapper and written as JSON text:
    // the writer that the JSON layer installs when it loads; without it, empty text.
    template <class T>
    static std::string getObjectJson(const T& model) {
        return objectJsonWriter_ ? objectJsonWriter_(engine::TypedObjectOf(&model)) : std::string();
    }
    // Whether both objects write the same JSON text, character by character.
    template <class A, class B>
    static bool EqualsObject(const A& obj1, const B& obj2) {
        return getObjectJson(obj1) == getObjectJson(obj2);
    }
    using ObjectJsonWriter = std::string (*)(engine::TypedObject model);
    static void SetObjectJsonWriter(ObjectJsonWriter writer) { objectJsonWriter_ = writer; }

private:
    static inline ObjectJsonWriter objectJsonWriter_ = nullptr;
};
