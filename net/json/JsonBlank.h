#pragma once

#include <string_view>

// The white space of Json text: what the tokenizer drops between tokens and what the writer trims
// from number text. One set for both, so that a number text written out reads back as the same
// token; a form feed or a vertical tab is part of a token, as any other character.
namespace JsonBlank {

constexpr std::string_view kCharacters = " \t\n\r";

constexpr bool Is(char c) { return kCharacters.find(c) != std::string_view::npos; }

constexpr std::string_view Trim(std::string_view text) {
    while (!text.empty() && Is(text.front())) text.remove_prefix(1);
    while (!text.empty() && Is(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace JsonBlank
