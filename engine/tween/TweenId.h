/*
 * Holds the value that tags a tween, built implicitly from integers, enums and text so that
 * callers can pass these directly.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// A tween's id: none, an integer (or enum) or a string.
class TweenId {
public:
    TweenId() = default;
    // bool is shut out so that a flag passed by mistake does not compile into id 0 or 1.
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    TweenId(I value) : kind_(Kind::Int), int_(static_cast<int64_t>(value)) {}
    // Stored as its number, so an enumerator with value 3 equals the integer id 3.
    template <class E>
        requires std::is_enum_v<E>
    TweenId(E value) : TweenId(static_cast<int64_t>(value)) {}
    // Null text becomes an empty string id, which is not None.
    TweenId(const char* text) : kind_(Kind::String), text_(text ? text : "") {}
    TweenId(std::string_view text) : kind_(Kind::String), text_(text) {}
    TweenId(const std::string& text) : kind_(Kind::String), text_(text) {}

    bool IsNone() const { return kind_ == Kind::None; }
    bool operator==(const TweenId& other) const;
    std::string ToString() const;

private:
    enum class Kind : uint8_t { None, Int, String };
    Kind kind_ = Kind::None;
    int64_t int_ = 0;
    std::string text_;
};

}  // namespace engine
