/*
 * Writes a message dictionary as text and reads it back. An entry is key, tag and value joined by
 * "^" and closed by a TAB: the int32_t 7 under key 5 becomes "5^System.Int32^7" and a TAB. Arrays
 * put their sizes before the elements, each of which ends in a grave accent. When writing,
 * VisitKinds finds the C++ type a value holds and passes it to the code that appends tag and text.
 * When reading, Pieces cuts at the separators, the number of fields picks the form and the tag
 * picks the type. Nothing is escaped, so the writer rejects text holding a separator.
 */
#include "bingo/net/DictionaryConvert.h"

#include "engine/runtime/Array2D.h"
#include "engine/runtime/Ascii.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace {

// Carries types as an empty argument, from which VisitKinds deduces the kinds to try.
template <class... Ts>
struct TypeList {};

using ScalarKinds = TypeList<int32_t, uint8_t, uint32_t, int64_t, uint64_t, std::string, bool>;
using GridKinds = TypeList<uint8_t, uint32_t, int64_t>;

// The last branch takes whatever is left, which is bool for ScalarKinds; a kind added there
// without its own branch would be written as a Boolean. ArrayTag works the same way.
template <class T>
constexpr std::string_view ScalarTag() {
    if constexpr (std::is_same_v<T, int32_t>)
        return "System.Int32";
    else if constexpr (std::is_same_v<T, uint8_t>)
        return "System.Byte";
    else if constexpr (std::is_same_v<T, uint32_t>)
        return "System.UInt32";
    else if constexpr (std::is_same_v<T, int64_t>)
        return "System.Int64";
    else if constexpr (std::is_same_v<T, uint64_t>)
        return "System.UInt64";
    else if constexpr (std::is_same_v<T, std::string>)
        return "System.String";
    else
        return "System.Boolean";
}

template <class T>
constexpr std::string_view ArrayTag() {
    if constexpr (std::is_same_v<T, int32_t>)
        return "System.Int32[]";
    else if constexpr (std::is_same_v<T, uint8_t>)
        return "System.Byte[]";
    else if constexpr (std::is_same_v<T, uint32_t>)
        return "System.UInt32[]";
    else if constexpr (std::is_same_v<T, int64_t>)
        return "System.Int64[]";
    else if constexpr (std::is_same_v<T, uint64_t>)
        return "System.UInt64[]";
    else if constexpr (std::is_same_v<T, std::string>)
        return "System.String[]";
    else
        return "System.Boolean[]";
}

// Here the type left for the last branch is int64_t, the third of GridKinds.
template <class T>
constexpr std::string_view GridTag() {
    if constexpr (std::is_same_v<T, uint8_t>)
        return "System.Byte[,]";
    else if constexpr (std::is_same_v<T, uint32_t>)
        return "System.UInt32[,]";
    else
        return "System.Int64[,]";
}

// Calls f(value-as-T) for the kind of the list that the value holds; false when none. The type_info
// objects are compared by address, or with `byName` by name, which costs a strcmp per kind tried.
template <template <class> class Wrap, class F, class... Ts>
bool VisitKinds(bool byName, TypeList<Ts...>, const engine::Any& value, F&& f) {
    const std::type_info& type = value.Type();
    // The fold stops at the first kind that matches: the comma turns the call of `f` into true, so
    // `f` runs at most once and `As` is asked just for the type found.
    return (... ||
            ((byName ? type == typeid(Wrap<Ts>) : &type == &typeid(Wrap<Ts>)) && (f(value.As<Wrap<Ts>>()), true)));
}
// `visit(byName)` tries every kind by address before any by name, so that a value whose type the
// addresses tell is never compared by name.
template <class Visit>
bool ByAddressThenName(Visit&& visit) {
    // The pass by name matters when one type has several type_info objects, as can happen across
    // shared libraries. A value of no listed kind fails both passes.
    return visit(false) || visit(true);
}
// Plain, Vector and Grid are the wrappers that let the same VisitKinds try scalars, vectors and
// 2-D arrays of each listed type.
template <class T>
using Plain = T;
template <class T>
using Vector = std::vector<T>;
template <class T>
using Grid = engine::Array2D<T>;

// The buffer holds any 64-bit integer, sign included, so `ec` needs no check.
template <class T>
void AppendNumber(std::string& out, T value) {
    char digits[24];
    auto [end, ec] = std::to_chars(digits, digits + sizeof(digits), value);
    out.append(digits, static_cast<size_t>(end - digits));
}

// TAB ends an entry and "^" a field, so a text holding either would be cut apart when read back.
// The grave accent separates array elements alone, which is why a scalar such as "a`b" passes.
void CheckText(std::string_view text, bool inArray) {
    if (text.find_first_of(inArray ? std::string_view("\t^`") : std::string_view("\t^")) != std::string_view::npos) {
        throw std::invalid_argument(inArray ? "a text array element holds TAB, \"^\" or \"`\""
                                            : "a text value holds TAB or \"^\"");
    }
}

template <class T>
void AppendValue(std::string& out, const T& value, bool inArray) {
    if constexpr (std::is_same_v<T, std::string>) {
        CheckText(value, inArray);
        out += value;
    } else if constexpr (std::is_same_v<T, bool>) {
        out += value ? std::string_view("True") : std::string_view("False");
    } else if constexpr (std::is_same_v<T, uint8_t>) {
        AppendNumber(out, static_cast<unsigned>(value));
    } else {
        AppendNumber(out, value);
    }
}

// The longest integer text: a 64-bit minimum or maximum.
constexpr size_t kMaxIntegerText = 20;

template <class Range>
void AppendElements(std::string& out, const Range& values, size_t count) {
    using T = std::decay_t<decltype(*values.begin())>;
    // bool is integral too, but is written as a word and so goes through AppendValue.
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        // Numbers are a few characters each: written in place, with room for the longest, and the
        // rest cut after, rather than appended one short copy at a time.
        const size_t start = out.size();
        // Each element gets 20 characters and its accent. For 1, 22 and 333 that is 63 characters,
        // of which "1`22`333`" uses 9; the resize after the loop cuts the other 54. The room is
        // enough for every element, so the result of to_chars is used unchecked.
        out.resize(start + count * (kMaxIntegerText + 1));
        char* next = out.data() + start;
        for (const T element : values) {
            next = std::to_chars(next, next + kMaxIntegerText, +element).ptr;
            *next++ = '`';
        }
        out.resize(static_cast<size_t>(next - out.data()));
    } else {
        for (const auto& element : values) {
            AppendValue<T>(out, element, true);
            out += '`';
        }
    }
}

template <class T>
void AppendArray(std::string& out, const std::vector<T>& values) {
    // The elements 7 and 8 give "2^7`8`". An empty vector gives "0^", whose empty last piece still
    // counts as a field, so the entry is read back as an array.
    AppendNumber(out, values.size());
    out += '^';
    AppendElements(out, values, values.size());
}

template <class T>
void AppendGrid(std::string& out, const engine::Array2D<T>& grid) {
    // The reader parses both dimensions as uint8_t, so a larger grid could not be read back. A
    // grid of one row holding 7 and 8 is written "1^2^7`8`".
    if (grid.Rows() > 255 || grid.Columns() > 255) throw std::invalid_argument("a 2-D array dimension is above 255");
    AppendNumber(out, grid.Rows());
    out += '^';
    AppendNumber(out, grid.Columns());
    out += '^';
    AppendElements(out, grid, grid.Length());
}

// The digits of a number without sign; false unless all of `digits` are decimal digits that fit 64 bits.
bool ReadMagnitude(std::string_view digits, uint64_t& magnitude) {
    if (digits.empty()) return false;
    if (digits.size() <= 19) {  // nineteen digits cannot overflow 64 bits
        uint64_t value = 0;
        for (char c : digits) {
            // The subtraction is unsigned, so a character below "0" wraps round to a huge value
            // and the single comparison rejects characters on both sides of the digits.
            unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(c)) - unsigned{'0'};
            if (digit > 9) return false;
            value = value * 10 + digit;
        }
        magnitude = value;
        return true;
    }
    // Twenty digits or more may still fit, as 18446744073709551615 does, or may be padded with
    // zeros; from_chars reports overflow, and the test of `end` rejects trailing characters.
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    return ec == std::errc() && end == digits.data() + digits.size();
}

// Decimal as .NET's integer Parse reads it: surrounding white space and one leading sign allowed.
template <class T>
T ParseNumber(std::string_view text, std::string_view kind) {
    std::string_view digits = text;
    if (!digits.empty() && (engine::IsWhiteSpace(digits.front()) || engine::IsWhiteSpace(digits.back()))) {
        digits = engine::Trim(digits);
    }
    bool negative = false;
    // One sign is taken, after trimming. " -5 " reads as -5, while "+-5", "- 5" and an empty text
    // are refused by ReadMagnitude.
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    uint64_t magnitude = 0;
    if (ReadMagnitude(digits, magnitude)) {
        if constexpr (std::is_signed_v<T>) {
            // The magnitude is compared before the sign is applied. For int32_t, `max` is
            // 2147483647: "2147483648" throws, but "-2147483648" has magnitude `max` + 1 and is
            // returned as the minimum, which could not be made by negating a positive value of the
            // type.
            const uint64_t max = uint64_t(std::numeric_limits<T>::max());
            if (magnitude <= max)
                return static_cast<T>(negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude));
            if (negative && magnitude == max + 1) return std::numeric_limits<T>::min();
        } else {
            // An unsigned kind accepts "-0" as zero and refuses any other negative number.
            if ((!negative || magnitude == 0) && magnitude <= std::numeric_limits<T>::max())
                return static_cast<T>(magnitude);
        }
    }
    throw std::invalid_argument("\"" + std::string(text) + "\" is not a valid " + std::string(kind));
}

// A bool does not fail: text containing "True" is true, and everything else, "true" and an empty
// element included, is false. Numbers throw when malformed or out of range.
template <class T>
T ParseElement(std::string_view text) {
    if constexpr (std::is_same_v<T, std::string>)
        return std::string(text);
    else if constexpr (std::is_same_v<T, bool>)
        return text.find("True") != std::string_view::npos;
    else
        return ParseNumber<T>(text, ScalarTag<T>());
}

// The pieces of a text between separators, the one after the last separator included, read one at a
// time without building a list.
class Pieces {
public:
    Pieces(std::string_view text, char separator) : text_(text), separator_(separator) {}

    // The pieces are views into the text, which must outlive them. `done_` records that the tail
    // was given, because `start_` cannot tell: after "a" is read from "a^", `start_` equals the
    // length and one empty piece is still due. An empty text likewise gives one empty piece.
    bool Next(std::string_view& piece) {
        if (done_) return false;
        size_t end = text_.find(separator_, start_);
        if (end == std::string_view::npos) {
            piece = text_.substr(start_);
            done_ = true;
        } else {
            piece = text_.substr(start_, end - start_);
            start_ = end + 1;
        }
        return true;
    }

private:
    std::string_view text_;
    char separator_;
    size_t start_ = 0;
    bool done_ = false;
};

// The integer element at `at` when it is plain decimal digits ended by a grave accent, the form the
// writer gives, read in one pass; `at` then moves past the accent. False, reading nothing, for any
// other element, which ParseElement reads.
template <class T>
bool ReadPlainElement(std::string_view elements, size_t& at, T& out) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        const char* const first = elements.data() + at;
        const char* const end = elements.data() + elements.size();
        const char* digit = first;
        uint64_t value = 0;
        // Nineteen digits cannot overflow 64 bits; a longer element takes the general reading.
        while (digit < end && digit - first < 19) {
            const unsigned d = static_cast<unsigned>(static_cast<unsigned char>(*digit)) - unsigned{'0'};
            if (d > 9) break;
            value = value * 10 + d;
            ++digit;
        }
        // A sign, a blank, an empty element, a missing accent or a value out of range all end
        // here, with `at` unmoved, so that ParseElement decides whether to accept or throw.
        if (digit == first || digit == end || *digit != '`' || value > uint64_t(std::numeric_limits<T>::max())) {
            return false;
        }
        out = static_cast<T>(value);
        // In "12`7`" read from 0, `digit` stops on the accent at 2 and `at` becomes 3, the start
        // of the next element.
        at = static_cast<size_t>(digit - elements.data()) + 1;
        return true;
    } else {
        return false;
    }
}

// Elements "e`e`...`": the piece after the last grave accent is not an element.
template <class T>
engine::Any MakeArray(std::string_view elements) {
    std::vector<T> values;
    // Each element has its accent, so this count is the exact final size.
    values.reserve(static_cast<size_t>(std::count(elements.begin(), elements.end(), '`')));
    size_t start = 0;
    while (true) {
        // For int32_t, "7`-8`9" gives 7 here and -8 through ParseElement below; the 9 has no
        // accent after it, so the search fails and the loop ends without it.
        if (T plain; ReadPlainElement(elements, start, plain)) {
            values.push_back(plain);
            continue;
        }
        const size_t end = elements.find('`', start);
        if (end == std::string_view::npos) break;
        values.push_back(ParseElement<T>(elements.substr(start, end - start)));
        start = end + 1;
    }
    return engine::Any(std::move(values));
}

// Here the piece after the last grave accent is an element when the grid needs it.
template <class T>
engine::Any MakeGrid(uint8_t rows, uint8_t columns, std::string_view elements) {
    const size_t need = size_t{rows} * columns;
    const size_t pieces = static_cast<size_t>(std::count(elements.begin(), elements.end(), '`')) + 1;
    // This check also keeps `start` within the text. Taking the piece after the last accent moves
    // `start` one past the end, and the check ensures that no cell is left to read from there.
    // Pieces beyond the need are ignored: for two cells, "7`8" and "7`8`" both give 7 and 8, and
    // "7" throws.
    if (pieces < need) throw std::invalid_argument("a 2-D array has fewer elements than rows x columns");
    engine::Array2D<T> grid(rows, columns);
    size_t start = 0;
    for (auto& cell : grid) {
        if (ReadPlainElement(elements, start, cell)) continue;
        const size_t end = std::min(elements.find('`', start), elements.size());
        cell = ParseElement<T>(elements.substr(start, end - start));
        start = end + 1;
    }
    return engine::Any(std::move(grid));
}

}  // namespace

// Returns an empty tag for a kind in none of the lists. Otherwise the view refers to a string
// literal and does not depend on the value's lifetime.
std::string_view DictionaryConvert::TypeTag(const engine::Any& value) {
    std::string_view tag;
    ByAddressThenName([&](bool byName) {
        return VisitKinds<Plain>(byName, ScalarKinds{}, value, [&]<class T>(const T&) { tag = ScalarTag<T>(); }) ||
               VisitKinds<Vector>(byName, ScalarKinds{}, value,
                                  [&]<class T>(const std::vector<T>&) { tag = ArrayTag<T>(); }) ||
               VisitKinds<Grid>(byName, GridKinds{}, value,
                                [&]<class T>(const engine::Array2D<T>&) { tag = GridTag<T>(); });
    });
    return tag;
}

// Gives what follows the tag in an entry, sizes included; a scalar is refused, since only the
// vector and grid kinds are tried.
std::string DictionaryConvert::ArrayString(const engine::Any& value) {
    std::string out;
    bool known = ByAddressThenName([&](bool byName) {
        return VisitKinds<Vector>(byName, ScalarKinds{}, value,
                                  [&](const auto& values) { AppendArray(out, values); }) ||
               VisitKinds<Grid>(byName, GridKinds{}, value, [&](const auto& grid) { AppendGrid(out, grid); });
    });
    if (!known) throw std::invalid_argument("not an array kind of the message dictionary");
    return out;
}

std::string DictionaryConvert::SerialString(const MessageDictionary& dictionary) {
    std::string out;
    out.reserve(dictionary.size() * 32);
    SerialString(dictionary, out);
    return out;
}

void DictionaryConvert::SerialString(const MessageDictionary& dictionary, std::string& out) {
    // The previous content is dropped at once. If a value is then refused, the exception leaves
    // `out` holding the entries before it and possibly the start of its own.
    out.clear();
    for (const auto& [key, value] : dictionary) {
        if (!value.HasValue()) {
            throw std::invalid_argument("dictionary value of key " + std::to_string(key) + " is null");
        }
        AppendNumber(out, static_cast<unsigned>(key));
        out += '^';
        // Tag and value in one look at the value's kind.
        bool known = ByAddressThenName([&](bool byName) {
            // One type T supplies both the tag and the format of the value, so the two cannot
            // disagree.
            return VisitKinds<Plain>(byName, ScalarKinds{}, value,
                                     [&]<class T>(const T& v) {
                                         out += ScalarTag<T>();
                                         out += '^';
                                         AppendValue<T>(out, v, false);
                                     }) ||
                   VisitKinds<Vector>(byName, ScalarKinds{}, value,
                                      [&]<class T>(const std::vector<T>& values) {
                                          out += ArrayTag<T>();
                                          out += '^';
                                          AppendArray(out, values);
                                      }) ||
                   VisitKinds<Grid>(byName, GridKinds{}, value, [&]<class T>(const engine::Array2D<T>& grid) {
                       out += GridTag<T>();
                       out += '^';
                       AppendGrid(out, grid);
                   });
        });
        if (!known) {
            throw std::invalid_argument("dictionary value of key " + std::to_string(key) +
                                        " is of a kind the message cannot carry");
        }
        out += '\t';
    }
}

MessageDictionary DictionaryConvert::DeSerialString(std::string_view text) {
    MessageDictionary dictionary;
    Pieces entries(text, '\t');
    for (std::string_view entry; entries.Next(entry);) {
        // The TAB after the last entry leaves an empty piece at the end, which is skipped here; an
        // empty text therefore gives an empty dictionary.
        if (entry.empty()) continue;
        // An entry has three fields, four for an array, five for a 2-D array; any after the fifth are ignored.
        std::string_view fields[5];
        size_t count = 0;
        Pieces each(entry, '^');
        // Fields beyond the fifth are counted but not stored, so a longer entry is still handled
        // as a 2-D array.
        for (std::string_view field; each.Next(field); ++count) {
            if (count < 5) fields[count] = field;
        }
        if (count < 3) throw std::invalid_argument("a dictionary entry has too few fields");
        uint8_t key = ParseNumber<uint8_t>(fields[0], "dictionary key");
        engine::Any value;
        // The number of fields, not the tag, chooses between scalar, array and 2-D array; the tag
        // is then looked up among the kinds of that form.
        if (count == 3) {
            value = GetValue(fields[1], fields[2]);
        } else if (count == 4) {
            value = GetValueArray(fields[1], fields[2], fields[3]);
        } else {
            // From "5^System.Byte[,]^1^2^7`8`" come one row, two columns and the elements "7`8`".
            // A dimension that is negative or above 255 throws.
            uint8_t rows = ParseNumber<uint8_t>(fields[2], "row count");
            uint8_t columns = ParseNumber<uint8_t>(fields[3], "column count");
            value = GetValue2DArray(fields[1], rows, columns, fields[4]);
        }
        // A repeated key rejects the whole text; the entries read so far are discarded with the
        // exception.
        if (!dictionary.TryAdd(key, std::move(value))) {
            throw std::invalid_argument("dictionary key " + std::to_string(key) + " repeats");
        }
    }
    return dictionary;
}

engine::Any DictionaryConvert::GetValue(std::string_view tag, std::string_view text) {
    // The name may stand anywhere in the tag. None of the names tested is part of another, as
    // "System.UInt32" does not contain "System.Int32", so the order of the tests does not affect
    // the result for a plain tag.
    auto has = [&](std::string_view name) { return tag.find(name) != std::string_view::npos; };
    if (has("System.Int32")) return ParseElement<int32_t>(text);
    if (has("System.Byte")) return ParseElement<uint8_t>(text);
    if (has("System.UInt32")) return ParseElement<uint32_t>(text);
    if (has("System.Int64")) return ParseElement<int64_t>(text);
    if (has("System.UInt64")) return ParseElement<uint64_t>(text);
    if (has("System.String")) return std::string(text);
    if (has("System.Boolean")) return ParseElement<bool>(text);
    // An unknown tag is not an error: the key is kept with an empty string as its value, and
    // reading goes on.
    return std::string();
}

// The written count is ignored, and the accents alone set the length, so an entry whose count
// disagrees with its elements is still read.
engine::Any DictionaryConvert::GetValueArray(std::string_view tag, std::string_view /*count*/,
                                             std::string_view elements) {
    // The brackets are part of each name, so a scalar tag in an entry of four fields matches
    // nothing and gives the empty string.
    auto has = [&](std::string_view name) { return tag.find(name) != std::string_view::npos; };
    if (has("System.Int32[]")) return MakeArray<int32_t>(elements);
    if (has("System.Byte[]")) return MakeArray<uint8_t>(elements);
    if (has("System.UInt32[]")) return MakeArray<uint32_t>(elements);
    if (has("System.Int64[]")) return MakeArray<int64_t>(elements);
    if (has("System.UInt64[]")) return MakeArray<uint64_t>(elements);
    if (has("System.String[]")) return MakeArray<std::string>(elements);
    if (has("System.Boolean[]")) return MakeArray<bool>(elements);
    return std::string();
}

engine::Any DictionaryConvert::GetValue2DArray(std::string_view tag, uint8_t rows, uint8_t columns,
                                               std::string_view elements) {
    // Three element types exist as grids; another tag, such as "System.Int32[,]", gives an empty
    // string without its elements being looked at.
    auto has = [&](std::string_view name) { return tag.find(name) != std::string_view::npos; };
    if (has("System.Byte[,]")) return MakeGrid<uint8_t>(rows, columns, elements);
    if (has("System.UInt32[,]")) return MakeGrid<uint32_t>(rows, columns, elements);
    if (has("System.Int64[,]")) return MakeGrid<int64_t>(rows, columns, elements);
    return std::string();
}
