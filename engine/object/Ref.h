/*
 * Adds a static type to the untyped weak handle: constructors take only fitting pointers or
 * handles, while untyped writes through SetObject are checked at run time by AcceptsT. That is why
 * Get can use a plain static_cast.
 */
#pragma once

#include "engine/object/RefBase.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

template <class T>
class Ref : public RefBase {
public:
    Ref() : RefBase(&AcceptsT) {}
    Ref(std::nullptr_t) : RefBase(&AcceptsT) {}
    Ref(const T* object) : RefBase(&AcceptsT) { Assign(object); }
    template <class U>
        requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>)
    Ref(const Ref<U>& other) : RefBase(&AcceptsT) {
        // Copies slot and id without reading the object, so an unset mark survives the conversion.
        Take(other);
    }

    [[gnu::always_inline]] T* Get() const { return static_cast<T*>(GetObject()); }
    [[gnu::always_inline]] T* operator->() const { return Get(); }
    [[gnu::always_inline]] T& operator*() const { return *Get(); }
    [[gnu::always_inline]] operator T*() const { return Get(); }
    [[gnu::always_inline]] explicit operator bool() const { return GetObject() != nullptr; }

private:
    static bool AcceptsT(const Object* object) { return dynamic_cast<const T*>(object) != nullptr; }
};

}  // namespace engine
