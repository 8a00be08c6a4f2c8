#pragma once

#include "engine/reflect/Any.h"

#include <optional>
#include <string>
#include <typeindex>

namespace engine {

// A boxed number handed to a method that takes another number type, as a by-name message does:
// the integer and floating types (bool, characters and enums are not numbers here).
struct NumberArgument {
    // Whether values of this type are numbers in that sense.
    static bool IsNumber(std::type_index type);
    // The value as the `target` number type: nullopt when either is not a number, or when the
    // target is an integer type that does not hold the value exactly (a fraction, a value out of
    // range, not a number). A floating target takes any number, rounded to its precision.
    static std::optional<Any> Convert(const Any& value, std::type_index target);
    // The value and its type for a message: "2.5 (float)".
    static std::string Describe(const Any& value);
};

}  // namespace engine
