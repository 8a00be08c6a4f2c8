#pragma once

#include "engine/reflect/Any.h"

#include <memory>
#include <string>
#include <typeindex>

namespace engine {
class AssetBundle;
}

// An object the data storage holds: a shared engine asset, kept with the means to box it back
// into an Any of its own type.
class DataObject {
public:
    DataObject() = default;
    // Empty for values that are not shared engine assets (the storage keeps only those).
    static DataObject FromAny(const engine::Any& value);

    // An asset of the bundle by name, of any type the data managers serve; empty when absent.
    static DataObject LoadAny(engine::AssetBundle& bundle, const std::string& name);

    bool HasValue() const { return static_cast<bool>(ptr_); }
    std::type_index type() const { return type_; }
    const std::shared_ptr<void>& ptr() const { return ptr_; }
    engine::Any ToAny() const { return ptr_ ? box_(ptr_) : engine::Any(); }
    // The same object seen again through a weak reference that still holds it.
    DataObject WithPtr(std::shared_ptr<void> ptr) const {
        DataObject copy = *this;
        copy.ptr_ = std::move(ptr);
        return copy;
    }

private:
    using Box = engine::Any (*)(const std::shared_ptr<void>&);
    std::shared_ptr<void> ptr_;
    Box box_ = nullptr;
    std::type_index type_ = typeid(void);
    template <class T>
    friend bool TryTake(const engine::Any& value, DataObject& out);
    template <class T>
    friend bool TryLoad(engine::AssetBundle& bundle, const std::string& name, DataObject& out);
    template <class T>
    static Box BoxOf() {
        return [](const std::shared_ptr<void>& ptr) { return engine::Any(std::static_pointer_cast<T>(ptr)); };
    }
};
