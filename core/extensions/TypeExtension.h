#pragma once

#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/ErrorBoundary.h"

#include <memory>

class TypeExtension {
public:
    // A new object of `type` made by its parameterless constructor, seen as T. Null when there is
    // no type, the class cannot be made without arguments, is not a T, or its constructor throws.
    template <class T>
    static std::shared_ptr<T> ExNewInstance(const engine::TypeInfo* type) noexcept {
        const engine::TypeInfo* target = engine::TypeRegistry::Of<T>();
        if (!type || !target || !type->CanCreate()) return nullptr;
        std::shared_ptr<T> made;
        engine::Contain([&] {
            std::shared_ptr<void> object = type->Create();
            if (void* seen = object ? type->Upcast(object.get(), *target) : nullptr)
                made = std::shared_ptr<T>(object, static_cast<T*>(seen));
        });
        return made;
    }
};
