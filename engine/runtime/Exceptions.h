#pragma once

#include <stdexcept>
#include <string>

// The .NET arithmetic and format exceptions, as types of their own: callers catch them apart.
namespace engine {

// Arithmetic overflow (decimal out of range, checked conversion out of range).
class OverflowException : public std::overflow_error {
public:
    explicit OverflowException(const std::string& message = "Value was either too large or too small.")
        : std::overflow_error(message) {}
};

class DivideByZeroException : public std::domain_error {
public:
    explicit DivideByZeroException(const std::string& message = "Attempted to divide by zero.")
        : std::domain_error(message) {}
};

// A text that is not in the expected form, or a bad format string.
class FormatException : public std::invalid_argument {
public:
    explicit FormatException(const std::string& message = "Input string was not in a correct format.")
        : std::invalid_argument(message) {}
};

}  // namespace engine
