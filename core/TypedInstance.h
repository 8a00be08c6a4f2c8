#pragma once

#include "engine/reflect/TypeRegistry.h"

#include <memory>

namespace ZentIoC {

// An object held at its exact registered class, as the container and the parsers hand it out.
struct TypedInstance {
    std::shared_ptr<void> object;
    const engine::TypeInfo* type = nullptr;

    explicit operator bool() const { return object && type; }
    engine::TypedObject View() const { return {object.get(), type}; }

    // The object seen as T (a registered base or interface of its class), or null when it is not one.
    template <class T>
    std::shared_ptr<T> As() const {
        const engine::TypeInfo* target = engine::TypeRegistry::Of<T>();
        if (!object || !type || !target) return nullptr;
        void* base = type->Upcast(object.get(), *target);
        return base ? std::shared_ptr<T>(object, static_cast<T*>(base)) : nullptr;
    }
};

}  // namespace ZentIoC
