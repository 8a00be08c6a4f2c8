// The .NET number formats and parsers and Decimal on any text. The input is "<format>\n<number>":
// the number text goes through every parser; each parsed value is written with the format, which
// either formats or refuses with FormatException; composite formats get the format text itself.
#include "engine/runtime/Decimal.h"
#include "engine/runtime/Exceptions.h"
#include "engine/runtime/NetFormat.h"
#include "engine/runtime/NetParse.h"

#include <cstdint>
#include <cstdlib>
#include <new>
#include <string_view>

namespace {

template <class T>
void Write(const T& value, std::string_view format) {
    try {
        (void)engine::NetFormat::ToString(value, format);
    } catch (const engine::FormatException&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t cut = input.find('\n');
    const std::string_view format = input.substr(0, cut);
    const std::string_view number = cut == std::string_view::npos ? std::string_view{} : input.substr(cut + 1);
    try {
        if (int32_t v; engine::NetParse::TryParse(number, v)) Write(v, format);
        if (int64_t v; engine::NetParse::TryParse(number, v)) Write(v, format);
        if (uint32_t v; engine::NetParse::TryParse(number, v)) Write(v, format);
        if (uint64_t v; engine::NetParse::TryParse(number, v)) {
            Write(v, format);
            Write(static_cast<uint8_t>(v), format);
            Write(static_cast<int16_t>(v), format);
        }
        if (double v; engine::NetParse::TryParse(number, v)) Write(v, format);
        if (float v; engine::NetParse::TryParse(number, v)) Write(v, format);
        if (uint64_t v; engine::NetParse::TryParseHex(number, v)) Write(v, format);
        if (engine::Decimal v; engine::Decimal::TryParse(number, v)) {
            Write(v, format);
            try {
                (void)engine::Decimal::Round(v * v, 2);
                (void)(v / (v + engine::Decimal(1)));
            } catch (const engine::OverflowException&) {
            } catch (const engine::DivideByZeroException&) {
            }
        }
        try {
            (void)engine::NetFormat::Format(format, 12345.678, int32_t{-42}, std::string_view("x"));
        } catch (const engine::FormatException&) {
        }
    } catch (const std::bad_alloc&) {
        std::abort();
    }
    return 0;
}
