/*
 * Tests a message and its context against two lists from the binding map: expressions searched for
 * in the text, and context names compared whole. Compiled expressions are cached by pattern text,
 * so the const IsFiltered still changes state.
 */
#include "core/LoggerFilters.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

// Must come before the include: it maps the plain pcre2 names to the 8-bit functions, which fit
// std::string.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>

ENGINE_TYPE(LoggerFilters, "LoggerFilters") {
    type.Field("level", &LoggerFilters::level, {{"inject-as-value"}})
        .Field("messageFilters", &LoggerFilters::messageFilters, {{"inject-as-value"}})
        .Field("classFilters", &LoggerFilters::classFilters, {{"inject-as-value"}})
        .Field("logPattern", &LoggerFilters::logPattern, {{"inject-as-value"}});
}

// Owns the compiled code; a null code marks a pattern that failed.
struct LoggerFilters::Compiled {
    pcre2_code* code = nullptr;
    ~Compiled() {
        if (code) pcre2_code_free(code);
    }
};

const LoggerFilters::Compiled* LoggerFilters::Compile(const std::string& pattern) const {
    auto found = compiled_.find(pattern);
    if (found != compiled_.end()) return found->second.get();
    auto compiled = std::make_shared<Compiled>();
    int error = 0;
    PCRE2_SIZE offset = 0;
    compiled->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), PCRE2_UTF | PCRE2_UCP,
                                   &error, &offset, nullptr);
    if (!compiled->code) {
        PCRE2_UCHAR text[256];
        pcre2_get_error_message(error, text, sizeof(text));
        engine::Log::Warning("LoggerFilters", "message filter \"" + pattern + "\" is not a valid expression (" +
                                                  reinterpret_cast<const char*>(text) + "); it matches nothing");
    }
    // Failures are cached too, which keeps the warning to one per pattern.
    return compiled_.emplace(pattern, std::move(compiled)).first->second.get();
}

bool LoggerFilters::IsFiltered(std::string_view context, std::string_view msg) const {
    for (const std::string& filter : messageFilters) {
        const Compiled* compiled = Compile(filter);
        if (!compiled->code) continue;
        pcre2_match_data* match = pcre2_match_data_create_from_pattern(compiled->code, nullptr);
        int rc =
            pcre2_match(compiled->code, reinterpret_cast<PCRE2_SPTR>(msg.data()), msg.size(), 0, 0, match, nullptr);
        // Freed before the result is tested, so the early return leaks nothing.
        pcre2_match_data_free(match);
        // Negative results cover both no match and errors, such as a message that is not valid
        // UTF-8.
        if (rc >= 0) return true;
    }
    return std::find(classFilters.begin(), classFilters.end(), context) != classFilters.end();
}
