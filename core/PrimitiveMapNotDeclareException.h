/*
 * An exception that builds its whole text on construction, so what() merely hands out the stored
 * string.
 */
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace ZentIoC {

// Raised when the map has no value (or value list) for a field.
class PrimitiveMapNotDeclareException : public std::exception {
public:
    static constexpr const char* context = "PrimitiveMapNotDeclareException";
    static constexpr const char* formatOne = " {0}";
    static constexpr const char* formatTwo = " {0}, {1}";

    PrimitiveMapNotDeclareException() : message(context) {}
    explicit PrimitiveMapNotDeclareException(std::string_view text)
        : message(std::string(context) + " " + std::string(text)) {}
    // The inner error is kept as text only: "A.b" with an inner "bad" reads
    // "PrimitiveMapNotDeclareException A.b, bad".
    PrimitiveMapNotDeclareException(std::string_view text, const std::exception& inner)
        : message(std::string(context) + " " + std::string(text) + ", " + inner.what()) {}

    // The pointer holds while this object lives and message is unchanged.
    const char* what() const noexcept override { return message.c_str(); }

    std::string message;
};

}  // namespace ZentIoC
