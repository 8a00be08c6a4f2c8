/*
 * Walks UTF-8 one character at a time through DecodeNext and counts each as one UTF-16 unit, or
 * two from U+10000 up. Length, ByteOffset, Substring and ToUtf16 all rely on that one decoder, so
 * they agree on how malformed bytes count. FromUtf16 goes the other way, joining surrogate pairs
 * and writing through AppendUtf8.
 */
#include "engine/runtime/Utf16.h"

namespace engine::utf16 {

// Needs pos < s.size(). Every failure steps one byte only, so the bytes after a bad lead are
// looked at afresh and a valid character among them is not lost.
char32_t DecodeNext(std::string_view s, size_t& pos) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b0 = byte(pos);
    int extra = b0 < 0x80 ? 0 : (b0 >> 5) == 0x6 ? 1 : (b0 >> 4) == 0xE ? 2 : (b0 >> 3) == 0x1E ? 3 : -1;
    if (extra == 0) return static_cast<char32_t>(byte(pos++));
    if (extra < 0 || pos + extra >= s.size()) {
        ++pos;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for 1, 2 or 3 further bytes. E2
    // 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t cp = b0 & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Smallest code point for each length; anything lower is an overlong form, as C0 80 is for 0.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return 0xFFFD;
    }
    pos += extra + 1;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

size_t Length(std::string_view utf8) {
    size_t units = 0;
    for (size_t pos = 0; pos < utf8.size();) units += DecodeNext(utf8, pos) >= 0x10000 ? 2 : 1;
    return units;
}

size_t ByteOffset(std::string_view utf8, size_t index) {
    size_t units = 0;
    size_t pos = 0;
    while (pos < utf8.size()) {
        size_t start = pos;
        size_t width = DecodeNext(utf8, pos) >= 0x10000 ? 2 : 1;
        // In "a😀b" index 2 falls inside the pair at units 1 and 2, so byte 1 is returned; index 3
        // gives byte 5.
        if (units + width > index) return start;
        units += width;
    }
    return pos;
}

std::string Substring(std::string_view utf8, size_t start, size_t count) {
    // Saturates, since the default count plus a non-zero start would wrap round to a small end.
    size_t end = count > SIZE_MAX - start ? SIZE_MAX : start + count;
    std::string out;
    size_t units = 0;
    for (size_t pos = 0; pos < utf8.size() && units < end;) {
        size_t from = pos;
        size_t width = DecodeNext(utf8, pos) >= 0x10000 ? 2 : 1;
        // Copies the source bytes, so malformed ones pass through unchanged. Units 2 and 3 of
        // "a😀b" give just "b".
        if (units >= start && units + width <= end) out.append(utf8.substr(from, pos - from));
        units += width;
    }
    return out;
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        char32_t cp = DecodeNext(utf8, pos);
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600, whose upper ten bits give D83D and lower ten DE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string FromUtf16(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t u = utf16[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            AppendUtf8(out, 0xFFFD);
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

}  // namespace engine::utf16
