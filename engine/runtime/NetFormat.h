#pragma once

#include "engine/runtime/DateTime.h"
#include "engine/runtime/Decimal.h"
#include "engine/runtime/Exceptions.h"
#include "engine/runtime/FormatArg.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// .NET number formatting with the invariant culture: standard formats C, D, E, F, G, N, P, R, X
// with an optional precision, custom formats ("#,0", "#,0.00", "0.##", "00", sections, literals,
// "%", "E+0"), and composite formats ("{0:N0} of {1}", alignment, "{{" and "}}").
// Bad formats throw FormatException. Stateless; safe on any thread.
class NetFormat {
public:
    static std::string ToString(int32_t value, std::string_view format = {});
    static std::string ToString(uint32_t value, std::string_view format = {});
    static std::string ToString(int64_t value, std::string_view format = {});
    static std::string ToString(uint64_t value, std::string_view format = {});
    static std::string ToString(int16_t value, std::string_view format = {});
    static std::string ToString(uint16_t value, std::string_view format = {});
    static std::string ToString(int8_t value, std::string_view format = {});
    static std::string ToString(uint8_t value, std::string_view format = {});
    static std::string ToString(long long value, std::string_view format = {}) {
        return ToString(static_cast<int64_t>(value), format);
    }
    static std::string ToString(unsigned long long value, std::string_view format = {}) {
        return ToString(static_cast<uint64_t>(value), format);
    }
    static std::string ToString(double value, std::string_view format = {},
                                FloatFormatting mode = FloatFormatting::Legacy);
    static std::string ToString(float value, std::string_view format = {},
                                FloatFormatting mode = FloatFormatting::Legacy);
    static std::string ToString(const Decimal& value, std::string_view format = {});
    // "True" / "False".
    static std::string_view BoolText(bool value) { return value ? "True" : "False"; }
    static std::string ToString(bool value) { return std::string(BoolText(value)); }
    static std::string ToString(const char*) = delete;  // would otherwise pick the bool overload

    // String.Format with the invariant culture.
    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
        return FormatList(format, std::span<const FormatArg>(list, sizeof...(Args)), FloatFormatting::Legacy);
    }
    static std::string FormatList(std::string_view format, std::span<const FormatArg> args,
                                  FloatFormatting mode = FloatFormatting::Legacy);
};

}  // namespace engine
