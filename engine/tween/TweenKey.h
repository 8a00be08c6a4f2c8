/*
 * Wraps either an object address or a TweenId, so that one parameter type can select tweens both
 * ways.
 */
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/tween/TweenId.h"

namespace engine {

// What the static controls select tweens by: an id, or a target object's address.
class TweenKey {
public:
    // A null target leaves the id at None as well, and such a key matches no tween.
    TweenKey(const void* target) : target_(target) {}
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    TweenKey(I value) : id_(value) {}
    template <class E>
        requires std::is_enum_v<E>
    TweenKey(E value) : id_(value) {}
    // Without this overload a string literal would convert to `const void*` and be taken for a
    // target address.
    TweenKey(const char* text) : id_(text) {}
    TweenKey(std::string_view text) : id_(text) {}
    TweenKey(const std::string& text) : id_(text) {}
    TweenKey(const TweenId& id) : id_(id) {}

    bool IsTarget() const { return target_ != nullptr; }
    const void* target() const { return target_; }
    const TweenId& id() const { return id_; }

private:
    const void* target_ = nullptr;
    TweenId id_;
};

}  // namespace engine
