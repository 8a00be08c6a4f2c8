#pragma once

#include "engine/runtime/NetFormat.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Empty tests, placeholder combining, file names and digests of texts. Stateless; any thread.
class StringExtension {
public:
    // True for null, "" and the exact text "null" (case-sensitive).
    static bool ExIsNullOrEmpty(std::string_view str) { return str.empty() || str == "null"; }
    static bool ExIsNullOrEmpty(const std::string& str) { return ExIsNullOrEmpty(std::string_view(str)); }
    static bool ExIsNullOrEmpty(const char* str) { return str == nullptr || ExIsNullOrEmpty(std::string_view(str)); }
    static bool ExIsNullOrEmpty(const std::optional<std::string>& str) {
        return !str || ExIsNullOrEmpty(std::string_view(*str));
    }

    // str when it is neither null nor empty ("null" counts as a text here), otherwise replace.
    static std::optional<std::string> ExIfNullOrEmptyThen(const std::optional<std::string>& str,
                                                          const std::optional<std::string>& replace) {
        return str && !str->empty() ? str : replace;
    }

    // Fills {1}, {2}, ... in order with each value's text form; each value is applied to the text
    // the previous ones left, so a value holding {2} is filled by value 2. {0} is never replaced.
    template <class... Values>
    static std::string ExCombineString(std::string_view str, const Values&... replaces) {
        const engine::FormatArg list[] = {engine::FormatArg(replaces)..., engine::FormatArg(0)};
        return ExCombineString(str, std::span<const engine::FormatArg>(list, sizeof...(Values)));
    }
    static std::string ExCombineString(std::string_view str, std::span<const engine::FormatArg> replaces);

    // The text before the last "." anywhere in path; path itself when it has none.
    static std::string ExRemoveExtension(std::string_view path);

    // "2019/03/15" from "20190315..."; "" for null or fewer than eight UTF-16 units.
    static std::string ExGetYYYYMMDD(const std::optional<std::string>& date);
    static std::string ExGetYYYYMMDD(std::string_view date);
    static std::string ExGetYYYYMMDD(const std::string& date) { return ExGetYYYYMMDD(std::string_view(date)); }
    static std::string ExGetYYYYMMDD(const char* date) {
        return date ? ExGetYYYYMMDD(std::string_view(date)) : std::string();
    }

    // True when str holds a character that is not a letter, a non-spacing mark, a decimal digit
    // or connector punctuation, or holds an underscore (the pattern "[\W_]+").
    static bool ExIncludeSpecialSymbol(std::string_view str);

    // MD5 of the UTF-8 bytes as 32 lower-case hexadecimal digits.
    static std::string ExMd5Sum(std::string_view strToEncrypt);
    // Standard Base64 (padded) of the UTF-8 bytes.
    static std::string ExBase64(std::string_view strToEncrypt);

    // "1,3,5-8" -> 1, 3, 5, 6, 7, 8. A piece with "-" adds the rising range of its first two parts
    // when both are present; any other piece must be a 32-bit integer (FormatException,
    // OverflowException otherwise). Null, "" and "null" give an empty list.
    static std::vector<int32_t> ExAnalyticsStringNum(const std::optional<std::string>& strToEncrypt);
    static std::vector<int32_t> ExAnalyticsStringNum(std::string_view strToEncrypt);
    static std::vector<int32_t> ExAnalyticsStringNum(const std::string& strToEncrypt) {
        return ExAnalyticsStringNum(std::string_view(strToEncrypt));
    }
    static std::vector<int32_t> ExAnalyticsStringNum(const char* strToEncrypt) {
        return strToEncrypt ? ExAnalyticsStringNum(std::string_view(strToEncrypt)) : std::vector<int32_t>();
    }
};
