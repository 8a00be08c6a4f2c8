#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts are UTF-8; these count and cut them in UTF-16 code units, the unit of the lengths and
// indexes that stored data and the servers use. A malformed UTF-8 byte counts as one unit (as
// U+FFFD would).
namespace engine::utf16 {

// Number of UTF-16 code units: 1 per character of the basic plane, 2 per character above it.
size_t Length(std::string_view utf8);

// Byte offset in `utf8` of UTF-16 index `index` (clamped to the end). An index that falls between
// the two halves of a surrogate pair gives the offset of that character.
size_t ByteOffset(std::string_view utf8, size_t index);

// The units [start, start + count) as UTF-8. A character cut in half by either end is left out,
// since a lone surrogate has no UTF-8 form.
std::string Substring(std::string_view utf8, size_t start, size_t count = std::u16string::npos);

std::u16string ToUtf16(std::string_view utf8);
// Lone surrogates become U+FFFD.
std::string FromUtf16(std::u16string_view utf16);

// Decodes the character at `pos`, advancing it; malformed input yields U+FFFD and one byte.
char32_t DecodeNext(std::string_view utf8, size_t& pos);
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace engine::utf16
