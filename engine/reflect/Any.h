/*
 * Wraps std::any with checked reads and one change on the way in: C strings are stored as
 * std::string. Construction goes through Box; As throws with both type names on a mismatch, while
 * TryAs returns null.
 */
#pragma once

#include <any>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

class BadAnyCast : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A boxed value that keeps its exact type: reading it as any other type throws.
class Any {
public:
    Any() = default;
    // Without the constraint, copying a non-const Any would pick this template over the copy
    // constructor.
    template <class T, class D = std::decay_t<T>, std::enable_if_t<!std::is_same_v<D, Any>, int> = 0>
    Any(T&& value) : value_(Box(std::forward<T>(value))) {}

    bool HasValue() const { return value_.has_value(); }
    const std::type_info& Type() const { return value_.type(); }

    template <class T>
    bool Is() const {
        return value_.type() == typeid(T);
    }

    template <class T>
    const T& As() const {
        if (const T* p = std::any_cast<T>(&value_)) return *p;
        throw BadAnyCast(std::string("value of type ") + value_.type().name() + " read as " + typeid(T).name());
    }

    template <class T>
    T& As() {
        if (T* p = std::any_cast<T>(&value_)) return *p;
        throw BadAnyCast(std::string("value of type ") + value_.type().name() + " read as " + typeid(T).name());
    }

    template <class T>
    const T* TryAs() const {
        return std::any_cast<T>(&value_);
    }

private:
    template <class T>
    static std::any Box(T&& value) {
        using D = std::decay_t<T>;
        // A literal decays to const char*, so Any("x") answers true to Is<std::string>() and false
        // to Is<const char*>(). The pointer must not be null.
        if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
            return std::any(std::string(value));
        } else {
            return std::any(std::forward<T>(value));
        }
    }

    std::any value_;
};

using ObjectArray = std::vector<Any>;

}  // namespace engine
