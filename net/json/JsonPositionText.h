#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>

// A position as the decimal text that keys it in a map.
struct JsonPositionText {
    std::array<char, 12> buf;
    size_t size;
    explicit JsonPositionText(int32_t position) {
        size = static_cast<size_t>(std::to_chars(buf.data(), buf.data() + buf.size(), position).ptr - buf.data());
    }
    std::string_view View() const { return {buf.data(), size}; }
};
