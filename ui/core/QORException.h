#pragma once

#include <stdexcept>
#include <string>

// Raised by slot code on broken or missing data; carries only its message.
class QORException : public std::runtime_error {
public:
    explicit QORException(const std::string& message) : std::runtime_error(message) {}
};
