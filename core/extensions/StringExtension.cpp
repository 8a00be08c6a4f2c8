/*
 * Builds and inspects short texts: it fills numbered placeholders, cuts extensions, formats dates,
 * looks for symbols, makes digests and expands number lists. The overloads for optional text deal
 * with null and then hand over to the string_view ones, which do the work. The one shared object
 * is a compiled symbol pattern, built on first use and only read afterwards.
 */
#include "core/extensions/StringExtension.h"

#include "engine/runtime/Crypto.h"
#include "engine/runtime/NetParse.h"
#include "engine/runtime/TextReplace.h"
#include "engine/runtime/Utf16.h"

// Must come before the include: pcre2.h uses it to map the generic names to the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>
#include <stdexcept>

namespace {

// The complement of .NET's \w ([\p{L}\p{Mn}\p{Nd}\p{Pc}]) plus the underscore.
const pcre2_code* SpecialSymbolPattern() {
    // Compiled once, under the language's thread-safe static initialisation. If compiling throws,
    // the static stays unset and the next call tries again.
    static const std::unique_ptr<pcre2_code, void (*)(pcre2_code*)> code = [] {
        // The underscore is itself connector punctuation (Pc), so the class alone would let it
        // through; the second branch catches it.
        static const char pattern[] = "[^\\p{L}\\p{Mn}\\p{Nd}\\p{Pc}]|_";
        int error = 0;
        PCRE2_SIZE offset = 0;
        pcre2_code* compiled = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), PCRE2_ZERO_TERMINATED,
                                             PCRE2_UTF | PCRE2_MATCH_INVALID_UTF, &error, &offset, nullptr);
        if (!compiled) throw std::runtime_error("special-symbol pattern failed to compile");
        return std::unique_ptr<pcre2_code, void (*)(pcre2_code*)>(compiled, pcre2_code_free);
    }();
    return code.get();
}

}  // namespace

std::string StringExtension::ExCombineString(std::string_view str, std::span<const engine::FormatArg> replaces) {
    std::string text(str);
    for (size_t i = 0; i < replaces.size(); ++i) {
        // The braces are part of the search text, so {1} does not touch {10}. Placeholders
        // numbered above the count of values stay in the text.
        std::string placeholder = "{" + std::to_string(i + 1) + "}";
        engine::ReplaceAll(text, placeholder, replaces[i].Format({}, engine::FloatFormatting::Current));
    }
    return text;
}

std::string StringExtension::ExRemoveExtension(std::string_view path) {
    size_t dot = path.rfind('.');
    return std::string(dot == std::string_view::npos ? path : path.substr(0, dot));
}

std::string StringExtension::ExGetYYYYMMDD(const std::optional<std::string>& date) {
    return date ? ExGetYYYYMMDD(std::string_view(*date)) : std::string();
}

std::string StringExtension::ExGetYYYYMMDD(std::string_view date) {
    // Counted in UTF-16 units like the cuts below, which end at unit 8, so none runs past the
    // text. The characters need not be digits.
    if (engine::utf16::Length(date) < 8) return {};
    using engine::utf16::Substring;
    return Substring(date, 0, 4) + "/" + Substring(date, 4, 2) + "/" + Substring(date, 6, 2);
}

bool StringExtension::ExIncludeSpecialSymbol(std::string_view str) {
    const pcre2_code* code = SpecialSymbolPattern();
    // Each call has its own match data, so calls can share the compiled pattern.
    std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> match(
        pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free);
    int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(str.data()), str.size(), 0, 0, match.get(), nullptr);
    // A match gives a positive count; no match and errors are negative, so both read as false.
    return rc > 0;
}

std::string StringExtension::ExMd5Sum(std::string_view strToEncrypt) {
    return engine::crypto::ToHex(engine::crypto::Md5(engine::crypto::AsBytes(strToEncrypt)));
}

std::string StringExtension::ExBase64(std::string_view strToEncrypt) {
    return engine::crypto::Base64Encode(engine::crypto::AsBytes(strToEncrypt));
}

std::vector<int32_t> StringExtension::ExAnalyticsStringNum(const std::optional<std::string>& strToEncrypt) {
    if (!strToEncrypt) return {};
    return ExAnalyticsStringNum(std::string_view(*strToEncrypt));
}

std::vector<int32_t> StringExtension::ExAnalyticsStringNum(std::string_view strToEncrypt) {
    std::vector<int32_t> result;
    if (ExIsNullOrEmpty(strToEncrypt)) return result;
    size_t start = 0;
    while (true) {
        size_t comma = strToEncrypt.find(',', start);
        // After a trailing comma, start equals the length, which substr allows. The last piece of
        // "1," is therefore empty and still goes to ParseInt32.
        std::string_view piece =
            strToEncrypt.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        size_t dash = piece.find('-');
        if (dash != std::string_view::npos) {
            std::string_view first = piece.substr(0, dash);
            std::string_view rest = piece.substr(dash + 1);
            // Text after a second dash is ignored: "1-3-9" gives 1, 2, 3.
            std::string_view second = rest.substr(0, rest.find('-'));
            // A range with a side missing, such as "5-", adds nothing, and neither does a falling
            // one such as "8-5".
            if (!first.empty() && !second.empty()) {
                int32_t from = engine::NetParse::ParseInt32(first);
                int32_t to = engine::NetParse::ParseInt32(second);
                // A 64-bit counter: a range ending at the largest integer must end, not wrap.
                for (int64_t i = from; i <= to; ++i) result.push_back(static_cast<int32_t>(i));
            }
        } else {
            result.push_back(engine::NetParse::ParseInt32(piece));
        }
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return result;
}
