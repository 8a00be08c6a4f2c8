/*
 * Turns integers, decimals, floating-point values and dates into text by .NET format strings under
 * invariant conventions, and fills composite strings such as "{0,8:F2}". FormatList parses an item
 * and hands its format to FormatArg::Format, which picks the ToString overload for the argument's
 * stored kind and width. Numeric values are reduced to a Number, decimal digits plus a scale,
 * which is then rounded and written by NumberToString (a letter with an optional precision) or
 * NumberToStringFormat (a custom pattern); integers in plain G, D or X skip that step. Both
 * writers modify the Number they are given, so a fresh one is built for a call. Nothing is kept
 * between calls, and a rejected format surfaces as a FormatException.
 */
#include "engine/runtime/NetFormat.h"

#include "engine/runtime/Utf16.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace engine {

namespace {

// The invariant culture's number conventions.
constexpr std::string_view kNegativeSign = "-";
constexpr std::string_view kPositiveSign = "+";
constexpr std::string_view kDecimalSeparator = ".";
constexpr std::string_view kGroupSeparator = ",";
constexpr int kGroupSize = 3;
constexpr int kNumberDecimalDigits = 2;
constexpr int kCurrencyDecimalDigits = 2;
constexpr int kPercentDecimalDigits = 2;
constexpr std::string_view kCurrencySymbol = "\xC2\xA4";  // ¤
constexpr std::string_view kPercentSymbol = "%";
constexpr std::string_view kPerMilleSymbol = "\xE2\x80\xB0";  // ‰
constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kPositiveInfinity = "Infinity";
constexpr std::string_view kNegativeInfinity = "-Infinity";

// A number as decimal digits: value = 0.d1d2d3... x 10^scale.
struct Number {
    std::string digits;  // no leading zeros; empty for zero
    // Position of the decimal point relative to the first digit: 1234.5 is "12345" with scale 4,
    // and 0.05 is "5" with scale -1. It may exceed the digit count, in which case the writers fill
    // up with zeros.
    int scale = 0;
    bool negative = false;
    // Makes a plain "G" skip rounding, since RoundNumber would strip the trailing zeros a decimal
    // has to show.
    bool isDecimal = false;
    // When false, a value that rounds to zero loses its minus sign.
    bool keepNegativeZero = false;  // the current runtime's floating point
    bool correctlyRounded = false;  // digits already rounded where the standard format needs them

    // The NUL past the end doubles as the "no digits left" test in the writers, so callers need no
    // bounds check of their own.
    char Dig(size_t i) const { return i < digits.size() ? digits[i] : '\0'; }
    // Appends the digit at `at` and steps past it, or a '0' once the digits have run out.
    void AppendDigit(std::string& sb, size_t& at) const {
        const char d = Dig(at);
        sb += d ? d : '0';
        if (d) ++at;
    }
};

[[noreturn]] void BadFormat() { throw FormatException("Format specifier was invalid."); }

// The largest precision a standard format takes ("F99"); a larger one is a bad format rather
// than a request for that many digits.
constexpr int64_t kMaxPrecision = 99;

// Splits a standard format into its letter and precision. `digits` is -1 when no precision was
// written, which the callers tell apart from an explicit 0. A '\0' result means the text is a
// custom pattern: "F2" gives 'F' and 2, while "0.00" or "F2x" gives '\0'. An empty format counts
// as "G".
char ParseFormatSpecifier(std::string_view format, int& digits) {
    digits = -1;
    if (format.empty()) return 'G';
    char c = format[0];
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
        size_t i = 1;
        int64_t n = 0;
        while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
            n = n * 10 + (format[i++] - '0');
            // Checked inside the loop, so `n` can't overflow however long the run of digits is. It
            // also means that a letter followed by a number over 99 is rejected even if more
            // pattern text comes after it.
            if (n > kMaxPrecision) BadFormat();
        }
        if (i == format.size() || format[i] == '\0') {
            digits = i == 1 ? -1 : static_cast<int>(n);
            return c;
        }
    }
    return c == '\0' ? 'G' : '\0';
}

// Keeps the first `pos` digits, rounding half up unless the digits are already rounded, and strips
// trailing zeros. `pos` may be zero or negative when the value lies below the last place shown; a
// negative one always gives zero. For 0.005 in "F2" the digits are "5" with scale -2, so `pos` is
// 0 and the 5 carries into "1" with scale -1, which is 0.01.
void RoundNumber(Number& number, int pos, bool correctlyRounded) {
    std::string& dig = number.digits;
    int i = 0;
    while (i < pos && i < static_cast<int>(dig.size())) ++i;
    bool roundUp = i == pos && i < static_cast<int>(dig.size()) && !correctlyRounded && dig[i] >= '5';
    if (roundUp) {
        while (i > 0 && dig[i - 1] == '9') --i;
        if (i > 0) {
            dig[i - 1]++;
        } else {
            // Every kept digit was a 9, so the carry makes a new leading digit: 9.995 to two
            // places goes from "9995", scale 1, to "1", scale 2, which prints as 10.00.
            number.scale++;
            dig.assign(1, '1');
            i = 1;
        }
    } else {
        while (i > 0 && dig[i - 1] == '0') --i;
    }
    // No digits left means zero. The scale is reset so that the writers don't place the point by
    // the magnitude the value had before.
    if (i == 0) {
        if (!number.keepNegativeZero) number.negative = false;
        number.scale = 0;
    }
    dig.resize(i);
}

// `minDigits` pads the exponent with zeros but never cuts it. A minus sign is written regardless;
// `positiveSign` decides only about the plus.
void AppendExponent(std::string& sb, int value, char expChar, int minDigits, bool positiveSign) {
    sb += expChar;
    if (value < 0) {
        sb += kNegativeSign;
        value = -value;
    } else if (positiveSign) {
        sb += kPositiveSign;
    }
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) sb.append(minDigits - digits.size(), '0');
    sb += digits;
}

// Writes the number with exactly `nMaxDigits` decimals and no sign. It doesn't round, so
// RoundNumber must have run first; missing digits on either side of the point become zeros.
void FormatFixed(std::string& sb, const Number& number, int nMaxDigits, bool grouped) {
    int digPos = number.scale;
    size_t digIndex = 0;
    if (digPos > 0) {
        if (grouped) {
            // Digits may run out before the point because RoundNumber strips trailing zeros: 1200
            // is "12" with scale 4, so two digits are copied and two zeros added, giving "1,200".
            size_t digStart = std::min<size_t>(digPos, number.digits.size());
            for (int i = 0; i < digPos; ++i) {
                sb += i < static_cast<int>(digStart) ? number.digits[i] : '0';
                // A separator before every group of kGroupSize that follows.
                if (const int left = digPos - 1 - i; left > 0 && left % kGroupSize == 0) sb += kGroupSeparator;
            }
            digIndex = digStart;
        } else {
            do {
                number.AppendDigit(sb, digIndex);
            } while (--digPos > 0);
        }
    } else {
        sb += '0';
    }
    if (nMaxDigits > 0) {
        sb += kDecimalSeparator;
        // A negative scale stands for zeros between the point and the first digit. 0.00123 has
        // scale -2, so with five decimals two zeros come first and "123" fills the other three
        // places. The min keeps a very small value from writing more places than were asked for.
        if (digPos < 0) {
            int zeroes = std::min(-digPos, nMaxDigits);
            sb.append(zeroes, '0');
            nMaxDigits -= zeroes;
        }
        while (nMaxDigits-- > 0) number.AppendDigit(sb, digIndex);
    }
}

// `nMaxDigits` counts the digit before the point too, so 1 means no decimals and no point.
void FormatScientific(std::string& sb, const Number& number, int nMaxDigits, char expChar) {
    size_t digIndex = 0;
    number.AppendDigit(sb, digIndex);
    if (nMaxDigits != 1) sb += kDecimalSeparator;
    while (--nMaxDigits > 0) number.AppendDigit(sb, digIndex);
    // The scale counts from in front of the first digit, while scientific notation puts one digit
    // before the point, hence the minus one: 1234.5 has scale 4 and "E2" gives "1.23E+003".
    int e = number.digits.empty() ? 0 : number.scale - 1;
    AppendExponent(sb, e, expChar, 3, true);
}

void FormatGeneral(std::string& sb, const Number& number, int nMaxDigits, char expChar, bool suppressScientific) {
    int digPos = number.scale;
    bool scientific = false;
    if (!suppressScientific && (digPos > nMaxDigits || digPos < -3)) {
        // From here on the mantissa has one digit before the point; the true exponent is still
        // taken from number.scale at the end.
        digPos = 1;
        scientific = true;
    }
    size_t digIndex = 0;
    if (digPos > 0) {
        do {
            number.AppendDigit(sb, digIndex);
        } while (--digPos > 0);
    } else {
        sb += '0';
    }
    // The point is written only if something follows it. A decimal zero of scale 2 has no digits
    // but a `digPos` of -2, so it still shows as "0.00".
    if (number.Dig(digIndex) != 0 || digPos < 0) {
        sb += kDecimalSeparator;
        while (digPos < 0) {
            sb += '0';
            ++digPos;
        }
        while (number.Dig(digIndex) != 0) sb += number.digits[digIndex++];
    }
    if (scientific) AppendExponent(sb, number.scale - 1, expChar, 2, true);
}

// Applies a standard format letter. A negative `nMaxDigits` asks for the letter's default
// precision. Rounding comes before the sign is looked at, because RoundNumber may clear `negative`
// when the value rounds to zero.
void NumberToString(std::string& sb, Number& number, char format, int nMaxDigits) {
    bool cr = number.correctlyRounded;
    switch (format) {
        case 'C':
        case 'c':
            if (nMaxDigits < 0) nMaxDigits = kCurrencyDecimalDigits;
            // scale + nMaxDigits turns a count of decimals into a count of leading digits to keep:
            // 12.345 has scale 2, so two decimals keep four digits.
            RoundNumber(number, number.scale + nMaxDigits, cr);
            // Invariant patterns: "¤n" and "(¤n)".
            if (number.negative) sb += '(';
            sb += kCurrencySymbol;
            FormatFixed(sb, number, nMaxDigits, true);
            if (number.negative) sb += ')';
            break;
        case 'F':
        case 'f':
        case 'N':
        case 'n':
            if (nMaxDigits < 0) nMaxDigits = kNumberDecimalDigits;
            RoundNumber(number, number.scale + nMaxDigits, cr);
            if (number.negative) sb += kNegativeSign;
            FormatFixed(sb, number, nMaxDigits, /*grouped=*/format == 'N' || format == 'n');
            break;
        case 'E':
        case 'e':
            if (nMaxDigits < 0) nMaxDigits = 6;
            // Precision for "E" counts decimals, but RoundNumber and FormatScientific count all
            // significant digits, so the one before the point is added here.
            nMaxDigits++;
            RoundNumber(number, nMaxDigits, cr);
            if (number.negative) sb += kNegativeSign;
            FormatScientific(sb, number, nMaxDigits, format);
            break;
        case 'G':
        case 'g': {
            if (nMaxDigits < 1) {
                if (number.isDecimal && nMaxDigits == -1) {
                    // Decimals keep every digit of their scale, trailing zeros included; -0 shows as 0.
                    if (number.negative && !number.digits.empty()) sb += kNegativeSign;
                    // Subtracting the distance from 'G' to 'E' keeps the case, so "g" writes a
                    // small "e". With scientific notation suppressed, the -1 passed as the limit
                    // has no effect.
                    FormatGeneral(sb, number, nMaxDigits, static_cast<char>(format - ('G' - 'E')), true);
                    break;
                }
                // Zero or no precision means all the digits there are, so the rounding below drops
                // nothing but trailing zeros.
                nMaxDigits = static_cast<int>(number.digits.size());
            }
            RoundNumber(number, nMaxDigits, cr);
            if (number.negative) sb += kNegativeSign;
            FormatGeneral(sb, number, nMaxDigits, static_cast<char>(format - ('G' - 'E')), false);
            break;
        }
        case 'P':
        case 'p':
            if (nMaxDigits < 0) nMaxDigits = kPercentDecimalDigits;
            // Multiplies by 100. This has to precede the rounding, so that the precision applies
            // to the percentage and not to the fraction.
            number.scale += 2;
            RoundNumber(number, number.scale + nMaxDigits, cr);
            // Invariant patterns: "n %" and "-n %".
            if (number.negative) sb += kNegativeSign;
            FormatFixed(sb, number, nMaxDigits, true);
            sb += ' ';
            sb += kPercentSymbol;
            break;
        default: BadFormat();
    }
}

// Moves past a quoted literal of a custom format; `src` is just after the opening quote.
void SkipQuoted(std::string_view format, size_t& src, char quote) {
    while (src < format.size() && format[src] != 0 && format[src++] != quote) {
    }
}

// Moves past the literal that `ch`, just read, opens in a custom format: a quoted run or an escaped
// character. Any other character opens none.
void SkipLiteral(std::string_view format, size_t& src, char ch) {
    if (ch == '\'' || ch == '"')
        SkipQuoted(format, src, ch);
    else if (ch == '\\' && src < format.size() && format[src] != 0)
        src++;
}

// Returns the offset of a section in a pattern of the form "positive;negative;zero", counted from
// 0. A section that is absent or empty falls back to offset 0, the first section; callers also
// compare the result with 0 to learn whether the negative section is in use. Semicolons in quotes
// or after a backslash don't separate.
size_t FindSection(std::string_view format, int section) {
    if (section == 0) return 0;
    size_t src = 0;
    while (true) {
        if (src >= format.size()) return 0;
        char ch = format[src++];
        switch (ch) {
            case ';':
                if (--section != 0) break;
                if (src < format.size() && format[src] != 0 && format[src] != ';') return src;
                return 0;
            case '\0': return 0;
            default: SkipLiteral(format, src, ch); break;
        }
    }
}

bool IsPerMille(std::string_view format, size_t at) {
    return format.substr(at, kPerMilleSymbol.size()) == kPerMilleSymbol;
}

// Length of the UTF-8 character starting at `at` (1 for a malformed byte).
size_t CharLength(std::string_view s, size_t at) {
    size_t pos = at;
    utf16::DecodeNext(s, pos);
    return pos - at;
}

// Writes a number by a custom pattern in two passes. The first counts placeholders and scaling
// marks in the chosen section and rounds the number to fit; the second walks the same section
// again and emits text. Both passes must skip literals alike, or the counts no longer match the
// placeholders met. `sb` must be empty on entry, since a late minus sign is inserted at its front.
void NumberToStringFormat(std::string& sb, Number& number, std::string_view format) {
    int digitCount, decimalPos, firstDigit, lastDigit, digPos, thousandPos, thousandCount = 0, scaleAdjust, adjust;
    bool scientific, thousandSeps;
    size_t section = FindSection(format, number.digits.empty() ? 2 : number.negative ? 1 : 0);
    size_t src;
    char ch;

    // Repeats at most once: a number that rounds to zero may switch to the zero section, whose
    // placeholders have to be counted anew, and the second time its digits are already empty.
    while (true) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        scientific = false;
        thousandPos = -1;
        thousandSeps = false;
        scaleAdjust = 0;
        src = section;
        while (src < format.size() && (ch = format[src]) != 0 && ch != ';') {
            if (IsPerMille(format, src)) {
                scaleAdjust += 3;
                src += kPerMilleSymbol.size();
                continue;
            }
            ++src;
            switch (ch) {
                case '#': digitCount++; break;
                case '0':
                    // Remembers how many placeholders precede the first '0'; from that place on,
                    // leading zeros are forced.
                    if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                    digitCount++;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    // A comma counts only after a placeholder and before the point. Whether it
                    // groups digits or scales by a thousand isn't known until it is clear what
                    // follows, so its position is noted along with how many commas stand there in
                    // a row.
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            if (thousandPos == digitCount) {
                                thousandCount++;
                                break;
                            }
                            // Another placeholder has come since the previous comma, so that
                            // earlier one was a grouping comma.
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%': scaleAdjust += 2; break;
                case 'E':
                case 'e':
                    // An 'E' is an exponent only if a zero follows, directly or after a sign;
                    // otherwise it is literal text. The zeros are consumed here so they aren't
                    // counted as digit placeholders.
                    if ((src < format.size() && format[src] == '0') ||
                        (src + 1 < format.size() && (format[src] == '+' || format[src] == '-') &&
                         format[src + 1] == '0')) {
                        while (++src < format.size() && format[src] == '0') {
                        }
                        scientific = true;
                    }
                    break;
                default: SkipLiteral(format, src, ch); break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            // Commas right before the point divide by 1000 each. In "#,##0," the first comma
            // groups and the last one scales: 1234567 has scale 7, lowered to 4, rounds to the
            // digits "1235" and prints as "1,235".
            if (thousandPos == decimalPos)
                scaleAdjust -= thousandCount * 3;
            else
                thousandSeps = true;
        }
        if (!number.digits.empty()) {
            number.scale += scaleAdjust;
            // Number of digits to keep. In "0.00" there are three placeholders, one of them before
            // the point, so 12.345 with scale 2 keeps 2 + 3 - 1 = 4 digits. In scientific notation
            // the placeholders themselves are the significant digits.
            int pos = scientific ? digitCount : number.scale + digitCount - decimalPos;
            RoundNumber(number, pos, false);
            if (number.digits.empty()) {
                // The value was not zero but shows as zero. With "0.0;(0.0)", -0.001 moves from
                // the negative section to the first one, because there is no third, and avoids the
                // parentheses.
                size_t zeroSection = FindSection(format, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            if (!number.keepNegativeZero) number.negative = false;
            // A decimal zero carries a scale of its own, which would otherwise shift the
            // placeholders.
            number.scale = 0;
        }
        break;
    }

    // Both limits are re-based on the `digPos` scale, where 1 is the units place, 0 the first
    // decimal and -1 the second. For "0.0#" they become 1 and -1: the units and first decimal are
    // forced, while the second appears only if a digit exists.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        // `digPos` is the place about to be written. `adjust` is the mismatch between the number's
        // integer digits and the placeholders before the point: 1234 in "0" gives 3 surplus
        // digits, and 5 in "000" gives -2, two placeholders with no digit of their own.
        digPos = number.scale > decimalPos ? number.scale : decimalPos;
        adjust = number.scale - decimalPos;
    }
    src = section;

    // A group separator goes after kGroupSize, 2 x kGroupSize, ... digits counted from the decimal
    // point, below the number's digit count; the counter names the highest still to come.
    int thousandsSepCtr = -1;
    if (thousandSeps) {
        // Placeholders that have no digit don't count unless a '0' forces them. So 5 in "#,##0"
        // has one digit and no separator, while in "0,000" it has four and prints as "0,005".
        int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        int numDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
        thousandsSepCtr = std::max(numDigits - 1, 0) / kGroupSize - 1;
    }

    // A negative section of its own supplies whatever sign it wants, so only the first section
    // gets an automatic one. With scale 0 the output may turn out empty, so that case waits until
    // the end.
    if (number.negative && section == 0 && number.scale != 0) sb += kNegativeSign;
    bool decimalWritten = false;
    size_t cur = 0;

    auto appendSeparatorIfDue = [&]() {
        // Reads the place of the digit just written, so it must run before `digPos` is lowered.
        // With four integer digits the counter is 0 and the separator falls after place 4.
        if (thousandSeps && digPos > 1 && thousandsSepCtr >= 0 && digPos == kGroupSize * (thousandsSepCtr + 1) + 1) {
            sb += kGroupSeparator;
            thousandsSepCtr--;
        }
    };

    while (src < format.size() && (ch = format[src]) != 0 && ch != ';') {
        if (IsPerMille(format, src)) {
            sb += kPerMilleSymbol;
            src += kPerMilleSymbol.size();
            continue;
        }
        ++src;
        // Surplus integer digits go out before the first placeholder or the point, so no leading
        // digits are lost when the number is longer than the pattern: 1234 in "0" prints whole.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            while (adjust > 0) {
                char d = number.Dig(cur);
                sb += d ? d : '0';
                if (d) ++cur;
                appendSeparatorIfDue();
                digPos--;
                adjust--;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char out;
                if (adjust < 0) {
                    adjust++;
                    // A placeholder left of the number's first digit yields '0' from the first '0'
                    // in the pattern onwards, and nothing before it.
                    out = digPos <= firstDigit ? '0' : '\0';
                } else {
                    char d = number.Dig(cur);
                    if (d) ++cur;
                    // Once the digits have run out, a zero is written only up to the last '0' of
                    // the pattern; a '#' after that stays blank.
                    out = d ? d : digPos > lastDigit ? '0' : '\0';
                }
                if (out != 0) {
                    sb += out;
                    appendSeparatorIfDue();
                }
                // Counts down even if nothing was written, to keep step with the pattern.
                digPos--;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                // The point needs something after it, either a forced decimal or a remaining digit
                // for an optional one. So 5 in "0.##" prints as "5", without a point.
                if (lastDigit < 0 || (decimalPos < digitCount && number.Dig(cur) != 0)) {
                    sb += kDecimalSeparator;
                    decimalWritten = true;
                }
                break;
            case '%': sb += kPercentSymbol; break;
            // Nothing to write: the first pass has already turned commas into grouping or scaling.
            case ',': break;
            case '\'':
            case '"':
                while (src < format.size() && format[src] != 0 && format[src] != ch) sb += format[src++];
                if (src < format.size() && format[src] != 0) src++;
                break;
            case '\\':
                if (src < format.size() && format[src] != 0) {
                    // Copies the whole UTF-8 character after the backslash, so its later bytes
                    // aren't read as pattern characters.
                    size_t len = CharLength(format, src);
                    sb.append(format.substr(src, len));
                    src += len;
                }
                break;
            case 'E':
            case 'e': {
                bool positiveSign = false;
                int i = 0;
                if (scientific) {
                    if (src < format.size() && format[src] == '0') {
                        // Counted here because the loop below steps over this zero before it
                        // starts counting. In the signed forms it steps over the sign instead.
                        i++;
                    } else if (src + 1 < format.size() && format[src] == '+' && format[src + 1] == '0') {
                        positiveSign = true;
                    } else if (src + 1 < format.size() && format[src] == '-' && format[src + 1] == '0') {
                    } else {
                        sb += ch;
                        break;
                    }
                    while (++src < format.size() && format[src] == '0') i++;
                    if (i > 10) i = 10;
                    // `decimalPos` digits stand before the point, so the exponent is lowered by
                    // that many: 1234 in "0.0E+0" has scale 4 and one such digit, giving "1.2E+3".
                    int exp = number.digits.empty() ? 0 : number.scale - decimalPos;
                    AppendExponent(sb, exp, ch, i, positiveSign);
                    // The exponent is written once; a later 'E' takes the branch below and comes
                    // out as text, along with its sign and zeros.
                    scientific = false;
                } else {
                    sb += ch;
                    if (src < format.size()) {
                        if (format[src] == '+' || format[src] == '-') sb += format[src++];
                        while (src < format.size() && format[src] == '0') sb += format[src++];
                    }
                }
                break;
            }
            default: sb += ch; break;
        }
    }
    // The sign that was put off above. -0.4 in "#" rounds to zero and writes nothing, so no bare
    // minus appears; in "0" a floating-point number that keeps its negative zero prints "-0".
    if (number.negative && section == 0 && number.scale == 0 && !sb.empty()) sb.insert(0, kNegativeSign);
}

// ---- digits of the value types ----

Number IntegerNumber(uint64_t magnitude, bool negative) {
    Number n;
    n.negative = negative;
    if (magnitude != 0) n.digits = std::to_string(magnitude);
    n.scale = static_cast<int>(n.digits.size());
    return n;
}

// The decimal's own scale counts digits after the point, while Number's counts those before it:
// 1.50 has digits "150" and scale 3 - 2 = 1. A zero has no digits but keeps its negative scale,
// from which plain "G" writes its decimals.
Number DecimalNumber(const Decimal& d) {
    Number n;
    n.isDecimal = true;
    n.negative = d.IsNegative();
    if (!d.IsZero()) n.digits = d.CoefficientDigits();
    n.scale = static_cast<int>(n.digits.size()) - d.Scale();
    return n;
}

// Parses "d.ddde±x" or "ddd.ddd" (printf / to_chars output, no sign) into digits and scale.
void ParseDigits(const char* text, Number& n) {
    std::string digits;
    int wholeDigits = -1;
    int exponent = 0;
    const char* p = text;
    for (; *p && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') {
            wholeDigits = static_cast<int>(digits.size());
        } else if (*p >= '0' && *p <= '9') {
            digits += *p;
        }
    }
    if (*p) exponent = std::atoi(p + 1);
    if (wholeDigits < 0) wholeDigits = static_cast<int>(digits.size());
    // Leading zeros are dropped and the scale lowered to match. "0.00123" has one whole digit and
    // three leading zeros, so the scale is 1 - 3 = -2. "1.5e+02" has one whole digit and exponent
    // 2, which gives scale 3.
    size_t lead = digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        n.digits.clear();
        n.scale = 0;
        return;
    }
    size_t last = digits.find_last_not_of('0');
    n.digits = digits.substr(lead, last - lead + 1);
    n.scale = wholeDigits - static_cast<int>(lead) + exponent;
}

// Exact, correctly rounded (ties to even) digits; locale-independent unlike printf.
std::string FixedOrScientific(double value, int precision, std::chars_format format) {
    // The digits of a meter's figure fit on the stack; only a long text takes room on the heap.
    char small[64];
    if (const auto fits = std::to_chars(small, small + sizeof small, value, format, precision); fits.ec == std::errc())
        return std::string(small, fits.ptr);
    // Room for the largest double in fixed notation, which has 309 digits before the point, plus
    // the point and the decimals asked for.
    std::string buf(static_cast<size_t>(precision) + 400, '\0');
    auto result = std::to_chars(buf.data(), buf.data() + buf.size(), value, format, precision);
    buf.resize(static_cast<size_t>(result.ptr - buf.data()));
    return buf;
}

// Takes the fewest digits that read back as the same value of type F. The type matters: 0.1f gives
// "1" as a float, but a longer run of digits once widened to double.
template <class F>
void ShortestDigits(F value, Number& n) {
    char buf[64];
    // One byte is held back for the terminator, as to_chars writes none and ParseDigits stops at
    // it.
    auto result = std::to_chars(buf, buf + sizeof buf - 1, value, std::chars_format::scientific);
    *result.ptr = '\0';
    ParseDigits(buf, n);
}

void SignificantDigits(double value, int count, Number& n) {
    // In scientific notation the precision counts digits after the first, so `count` must be at
    // least 1.
    ParseDigits(FixedOrScientific(value, count - 1, std::chars_format::scientific).c_str(), n);
}

// Formats a float or double under one of two rule sets. Legacy takes 7 or 15 significant digits (9
// or 17 on request) and rounds those again in decimal; the other mode has the exact value rounded
// straight to the places shown. So 1.005, stored slightly below that, gives "1.01" in legacy "F2"
// and "1.00" otherwise.
template <class F>
std::string FormatFloating(F value, std::string_view format, FloatFormatting mode) {
    constexpr bool isFloat = std::is_same_v<F, float>;
    // NaN and the infinities return before the format is parsed, so even an invalid format gives
    // their names.
    if (std::isnan(value)) return std::string(kNaN);
    if (std::isinf(value)) return std::string(value < 0 ? kNegativeInfinity : kPositiveInfinity);

    int precision;
    char fmt = ParseFormatSpecifier(format, precision);
    const double magnitude = std::fabs(static_cast<double>(value));
    Number number;
    std::string sb;

    if (mode == FloatFormatting::Legacy) {
        int digits = isFloat ? 7 : 15;
        switch (fmt) {
            case 'R':
            case 'r': {
                SignificantDigits(magnitude, digits, number);
                std::string text = FixedOrScientific(magnitude, digits - 1, std::chars_format::scientific);
                double parsed = 0;
                std::from_chars(text.data(), text.data() + text.size(), parsed);
                // Legacy "R" tries the short form first and parses it back; only if the value
                // differs does it take 9 or 17 digits. The comparison is made in F, since a float
                // needs to survive only at its own precision.
                F back = static_cast<F>(parsed);
                if (back != static_cast<F>(magnitude)) {
                    digits = isFloat ? 9 : 17;
                }
                fmt = static_cast<char>(fmt - ('R' - 'G'));
                precision = digits;
                break;
            }
            case 'E':
            case 'e':
                // The extra digits are produced only when the precision exceeds what 7 or 15 can
                // fill. The fixed formats never ask for them, so their further places print as
                // zeros.
                if (precision > digits - 1) digits = isFloat ? 9 : 17;
                break;
            case 'G':
            case 'g':
                if (precision > digits) digits = isFloat ? 9 : 17;
                break;
            case '\0':
            case 'C':
            case 'c':
            case 'F':
            case 'f':
            case 'N':
            case 'n':
            case 'P':
            case 'p': break;
            default: BadFormat();
        }
        // A comparison rather than the sign bit, so in legacy mode -0.0 counts as positive.
        number.negative = value < 0;
        if (value != 0) SignificantDigits(magnitude, digits, number);
        if (fmt == 0) {
            NumberToStringFormat(sb, number, format);
        } else {
            if ((fmt == 'G' || fmt == 'g') && precision < 1) precision = digits;
            NumberToString(sb, number, fmt, precision);
        }
        return sb;
    }

    // Reads the sign bit, so -0.0 and negative values that round to zero keep their minus.
    number.negative = std::signbit(value);
    number.keepNegativeZero = true;
    if (fmt == 0) precision = isFloat ? 7 : 15;
    // Saved before the switch changes `precision`. NumberToString applies its own defaults and
    // adjustments for "E" and "P", so handing it the changed value would count them twice.
    int nMaxDigits = precision;
    bool significant = true;
    switch (fmt) {
        case '\0': break;
        case 'C':
        // `significant` says how `precision` is to be read: as significant digits when true, as
        // places after the point when false.
        case 'c':
            if (precision == -1) precision = kCurrencyDecimalDigits;
            significant = false;
            break;
        case 'E':
        case 'e':
            if (precision == -1) precision = 6;
            precision++;
            break;
        case 'F':
        case 'f':
        case 'N':
        case 'n':
            if (precision == -1) precision = kNumberDecimalDigits;
            significant = false;
            break;
        case 'G':
        case 'g':
            if (precision == 0) precision = -1;
            break;
        case 'P':
        case 'p':
            if (precision == -1) precision = kPercentDecimalDigits;
            // The percentage is the value times 100, so two more places of the raw value are
            // needed: 0.12345 in "P1" is taken to three places, 0.123, and prints as "12.3 %".
            precision += 2;
            significant = false;
            break;
        case 'R':
        case 'r': precision = -1; break;
        default: BadFormat();
    }
    if (value != 0) {
        if (precision == -1) {
            ShortestDigits(static_cast<F>(std::fabs(value)), number);
        } else if (significant) {
            SignificantDigits(magnitude, precision, number);
        } else {
            ParseDigits(FixedOrScientific(magnitude, precision, std::chars_format::fixed).c_str(), number);
        }
    }
    if (fmt == 0) {
        NumberToStringFormat(sb, number, format);
        return sb;
    }
    // The digits were cut at the right place from the exact value, so RoundNumber must not round
    // them a second time; it still strips trailing zeros.
    number.correctlyRounded = true;
    if (precision == -1) {
        // At least as large as the count of shortest digits, so none of them is cut when
        // NumberToString rounds.
        nMaxDigits = std::max(static_cast<int>(number.digits.size()), isFloat ? 9 : 17);
        if (fmt == 'R' || fmt == 'r') fmt = static_cast<char>(fmt - ('R' - 'G'));
    }
    NumberToString(sb, number, fmt, nMaxDigits);
    return sb;
}

// An integer or decimal number in a custom format (fmt 0) or a standard one; round-trip ("R") is
// for floating point only.
std::string FormatExact(Number& number, std::string_view format, char fmt, int digits) {
    std::string sb;
    if (fmt == 0) {
        NumberToStringFormat(sb, number, format);
    } else {
        if (fmt == 'R' || fmt == 'r') BadFormat();
        NumberToString(sb, number, fmt, digits);
    }
    return sb;
}

// Plain "G" and "D" print the integer's text directly and "X" its bits; other formats go through a
// Number. "G" with a precision does too, since it may need rounding: 1234 in "G2" becomes
// "1.2E+03".
template <class T>
std::string FormatInteger(T value, std::string_view format) {
    using U = std::make_unsigned_t<T>;
    bool negative = false;
    uint64_t magnitude = static_cast<uint64_t>(value);
    if constexpr (std::is_signed_v<T>) {
        negative = value < 0;
        // Negated in unsigned arithmetic because the most negative int64 has no positive
        // counterpart; here it yields 2^63 as it should.
        if (negative) magnitude = uint64_t{0} - static_cast<uint64_t>(static_cast<int64_t>(value));
    }
    int digits;
    char fmt = ParseFormatSpecifier(format, digits);
    // Clearing this bit makes an ASCII letter upper case and leaves the '\0' of a custom format as
    // it is.
    char upper = static_cast<char>(fmt & 0xDF);
    if (upper == 'G' ? digits < 1 : upper == 'D') {
        std::string text = std::to_string(magnitude);
        // Zeros go in before the sign, so the precision counts digits only: -42 in "D5" is
        // "-00042". Without a precision `digits` is -1 and nothing is added.
        if (static_cast<int>(text.size()) < digits) text.insert(0, digits - text.size(), '0');
        if (negative) text.insert(0, kNegativeSign);
        return text;
    }
    if (upper == 'X') {
        // Going through the unsigned type of the same width keeps sign bits from spreading to 64:
        // an int8_t of -1 gives "FF".
        uint64_t bits = static_cast<U>(value);
        const char* hex = fmt == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
        std::string text;
        do {
            text += hex[bits & 0xF];
            bits >>= 4;
        } while (bits != 0);
        // The text is built from the lowest digit up, so padding added at its end becomes leading
        // zeros once it is reversed.
        if (static_cast<int>(text.size()) < digits) text.append(digits - text.size(), '0');
        return {text.rbegin(), text.rend()};
    }
    Number number = IntegerNumber(magnitude, negative);
    return FormatExact(number, format, fmt, digits);
}

}  // namespace

std::string NetFormat::ToString(int32_t value, std::string_view format) { return FormatInteger(value, format); }
std::string NetFormat::ToString(uint32_t value, std::string_view format) { return FormatInteger(value, format); }
std::string NetFormat::ToString(int64_t value, std::string_view format) { return FormatInteger(value, format); }
std::string NetFormat::ToString(uint64_t value, std::string_view format) { return FormatInteger(value, format); }
std::string NetFormat::ToString(int16_t value, std::string_view format) { return FormatInteger(value, format); }
std::string NetFormat::ToString(uint16_t value, std::string_view format) { return FormatInteger(value, format); }
std::string NetFormat::ToString(int8_t value, std::string_view format) { return FormatInteger(value, format); }
std::string NetFormat::ToString(uint8_t value, std::string_view format) { return FormatInteger(value, format); }

std::string NetFormat::ToString(double value, std::string_view format, FloatFormatting mode) {
    return FormatFloating(value, format, mode);
}

std::string NetFormat::ToString(float value, std::string_view format, FloatFormatting mode) {
    return FormatFloating(value, format, mode);
}

// "D" and "X" have no meaning for a decimal; they pass through to NumberToString, which rejects
// them as a bad format.
std::string NetFormat::ToString(const Decimal& value, std::string_view format) {
    int digits;
    char fmt = ParseFormatSpecifier(format, digits);
    Number number = DecimalNumber(value);
    return FormatExact(number, format, fmt, digits);
}

std::string FormatArg::Format(std::string_view format, FloatFormatting mode) const {
    switch (kind_) {
        case Kind::Int64:
            // Narrows back to the width the argument had, because hexadecimal output depends on
            // it: -1 stored from one byte must print as "FF".
            switch (bytes_) {
                case 1: return NetFormat::ToString(static_cast<int8_t>(i_), format);
                case 2: return NetFormat::ToString(static_cast<int16_t>(i_), format);
                case 4: return NetFormat::ToString(static_cast<int32_t>(i_), format);
                default: return NetFormat::ToString(i_, format);
            }
        case Kind::UInt64:
            switch (bytes_) {
                case 1: return NetFormat::ToString(static_cast<uint8_t>(u_), format);
                case 2: return NetFormat::ToString(static_cast<uint16_t>(u_), format);
                case 4: return NetFormat::ToString(static_cast<uint32_t>(u_), format);
                default: return NetFormat::ToString(u_, format);
            }
        case Kind::Double: return NetFormat::ToString(d_, format, mode);
        case Kind::Float: return NetFormat::ToString(f_, format, mode);
        case Kind::Decimal: return NetFormat::ToString(m_, format);
        // A bool ignores the format, as do text and characters below.
        case Kind::Bool: return i_ ? "True" : "False";
        case Kind::Date: try { return date_.ToString(format);
            } catch (const std::invalid_argument& e) {
                // Translated so that a bad date format reaches the caller as the same exception
                // type as a bad number format.
                throw FormatException(e.what());
            }
        case Kind::Text:
        case Kind::Char: return text_;
    }
    return {};
}

// Fills "{index[,alignment][:format]}" items from `args` and copies other text, with "{{" and "}}"
// standing for single braces. With 1.5 as the first argument, "{0,6:F2}" gives "1.50" behind two
// spaces. An error throws, so no partial text is returned.
std::string NetFormat::FormatList(std::string_view format, std::span<const FormatArg> args, FloatFormatting mode) {
    auto fail = []() -> void { throw FormatException("Input string was not in a correct format."); };
    std::string out;
    size_t i = 0, n = format.size();
    while (i < n) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            fail();
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        // {index[,alignment][:format]}
        size_t index = 0;
        bool anyDigit = false;
        while (i < n && format[i] >= '0' && format[i] <= '9') {
            index = index * 10 + static_cast<size_t>(format[i++] - '0');
            anyDigit = true;
            // The cap is tested after each digit, which keeps the index, and likewise the
            // alignment below, from overflowing on a long run of digits.
            if (index > 1000000) fail();
        }
        if (!anyDigit) fail();
        while (i < n && format[i] == ' ') ++i;
        int alignment = 0;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ') ++i;
            bool left = false;
            if (i < n && format[i] == '-') {
                left = true;
                ++i;
            }
            bool alignDigit = false;
            while (i < n && format[i] >= '0' && format[i] <= '9') {
                alignment = alignment * 10 + (format[i++] - '0');
                alignDigit = true;
                if (alignment > 1000000) fail();
            }
            if (!alignDigit) fail();
            if (left) alignment = -alignment;
            while (i < n && format[i] == ' ') ++i;
        }
        std::string itemFormat;
        if (i < n && format[i] == ':') {
            ++i;
            while (true) {
                if (i >= n) fail();
                char f = format[i];
                if (f == '}') {
                    // A doubled brace inside the item's format is a literal one, and the first
                    // single '}' ends the item. The pairs are read from the left, so "{0:0}}}" has
                    // the format "0}".
                    if (i + 1 < n && format[i + 1] == '}') {
                        itemFormat += '}';
                        i += 2;
                        continue;
                    }
                    break;
                }
                if (f == '{') {
                    if (i + 1 < n && format[i + 1] == '{') {
                        itemFormat += '{';
                        i += 2;
                        continue;
                    }
                    fail();
                }
                itemFormat += f;
                ++i;
            }
        }
        if (i >= n || format[i] != '}') fail();
        ++i;
        // Checked once the item is fully parsed, so a malformed item is reported as such even if
        // its index is also out of range.
        if (index >= args.size()) {
            throw FormatException(
                "Index (zero based) must be greater than or equal to zero and less than the size of the argument "
                "list.");
        }
        std::string text = args[index].Format(itemFormat, mode);
        // Measured with utf16::Length instead of the byte count, so that text outside ASCII isn't
        // padded too little. Text wider than the alignment is never cut.
        size_t width = utf16::Length(text);
        size_t pad = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        if (width < pad && alignment > 0) out.append(pad - width, ' ');
        out += text;
        if (width < pad && alignment < 0) out.append(pad - width, ' ');
    }
    return out;
}

}  // namespace engine
