#pragma once

#include "engine/reflect/Any.h"

#include <memory>

// An object the data storage holds: a shared engine asset, kept with the means to box it back
// into an Any of its own type.
class DataObject {
public:
    DataObject() = default;
    // Empty for values that are not shared engine assets (the storage keeps only those).
    static DataObject FromAny(const engine::Any& value);

    bool HasValue() const { return static_cast<bool>(ptr_); }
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
    template <class T>
    friend bool TryTake(const engine::Any& value, DataObject& out);
};
