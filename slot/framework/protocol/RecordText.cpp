/*
 * Implements the scanning half of the text reader: finding where strings and values end, and
 * turning names, scalars and numbers into usable values. Everything moves one shared position
 * forward through the text, and each step leaves it just after what it consumed. Strings that are
 * not plain ASCII go to the JSON parser, which decodes escapes and checks the encoding, while the
 * common plain ones are taken directly.
 */
#include "slot/framework/protocol/RecordText.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <system_error>

namespace recordtext {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Plain printable ASCII: the text is the string itself.
bool IsPlain(std::string_view inner) {
    for (char c : inner)
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

}  // namespace

// Takes the index of the opening quote. A backslash skips the character after it, so in "a\"b" the
// inner quote at index 3 does not end the string and the result is 6.
size_t Reader::StringEnd(size_t from) const {
    for (size_t i = from + 1; i < text_.size(); ++i) {
        if (text_[i] == '"') return i + 1;
        if (text_[i] == '\\') ++i;
    }
    Fail("unterminated string");
}

std::string_view Reader::Key() {
    if (Peek() != '"') Fail("expected a member name");
    const size_t start = pos_;
    pos_ = StringEnd(pos_);
    // The length leaves out both quotes: for "ab" at index 0 the position is now 4, giving two
    // characters from index 1.
    std::string_view key = text_.substr(start + 1, pos_ - start - 2);
    if (!IsPlain(key)) {
        // The returned view then points into key_, which the next escaped name overwrites.
        // ReadRecord therefore stops comparing names once one has matched, before nested records
        // are read.
        key_ = Json::parse(text_.substr(start, pos_ - start)).get<std::string>();
        key = key_;
    }
    Expect(':');
    return key;
}

std::string_view Reader::SkipValue() {
    const char first = Peek();
    const size_t start = pos_;
    if (first == '"') {
        pos_ = StringEnd(pos_);
    } else if (first == '{' || first == '[') {
        int depth = 0;
        bool closed = false;
        while (pos_ < text_.size() && !closed) {
            const char c = text_[pos_];
            if (c == '"') {
                // Strings are jumped over whole, so a bracket inside one does not count: in
                // [1,"]"] only the last bracket closes the value.
                pos_ = StringEnd(pos_);
                continue;
            }
            if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                // Only the depth is counted, not the kind of bracket, so [} passes here and is
                // rejected when the text is parsed.
                closed = --depth == 0;
            }
            ++pos_;
        }
        if (!closed) Fail("unterminated value");
    } else {
        while (pos_ < text_.size() && std::strchr(",}] \t\r\n", text_[pos_]) == nullptr) ++pos_;
        if (pos_ == start) Fail("expected a value");
    }
    return text_.substr(start, pos_ - start);
}

Json Reader::Scalar() {
    const char first = Peek();
    if (first == '"') {
        const size_t start = pos_;
        pos_ = StringEnd(pos_);
        const std::string_view inner = text_.substr(start + 1, pos_ - start - 2);
        return IsPlain(inner) ? Json(std::string(inner)) : Json::parse(text_.substr(start, pos_ - start));
    }
    if (first == '-' || IsDigit(first)) return Number();
    if (TryNull()) return Json();
    // Only the four letters are checked. With truex the x stays unread, and the caller fails on it
    // when it expects a comma, a bracket or the end.
    if (text_.substr(pos_, 4) == "true") {
        pos_ += 4;
        return Json(true);
    }
    if (text_.substr(pos_, 5) == "false") {
        pos_ += 5;
        return Json(false);
    }
    Fail("expected a value");
}

// JSON's number grammar; integers as the parser keeps them (unsigned when not negative), and
// beyond 64 bits or with a fraction or exponent as a double.
Json Reader::Number() {
    const size_t start = pos_;
    const bool negative = text_[pos_] == '-';
    if (negative) ++pos_;
    auto digits = [&] {
        const size_t from = pos_;
        while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
        if (pos_ == from) Fail("invalid number");
    };
    // A leading zero stands alone, as JSON demands: 012 is read as 0, and the caller then rejects
    // the 12 that follows.
    if (pos_ < text_.size() && text_[pos_] == '0') {
        ++pos_;
    } else {
        digits();
    }
    bool floating = false;
    if (pos_ < text_.size() && text_[pos_] == '.') {
        ++pos_;
        digits();
        floating = true;
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
        ++pos_;
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
        digits();
        floating = true;
    }
    const char* begin = text_.data() + start;
    const char* end = text_.data() + pos_;
    // An integer that does not fit falls through to the double below, for example
    // 18446744073709551616, one more than uint64_t can hold.
    if (!floating) {
        if (negative) {
            int64_t value = 0;
            if (std::from_chars(begin, end, value).ec == std::errc()) return Json(value);
        } else {
            uint64_t value = 0;
            if (std::from_chars(begin, end, value).ec == std::errc()) return Json(value);
        }
    }
    double value = 0;
    // Reached when the number is out of double's range, such as 1e400, for which strtod gives
    // infinity. The copy supplies the terminating null that strtod needs and a view lacks.
    if (std::from_chars(begin, end, value).ec != std::errc())
        value = std::strtod(std::string(begin, end).c_str(), nullptr);
    return Json(value);
}

}  // namespace recordtext
