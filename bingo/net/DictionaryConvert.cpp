#include "bingo/net/DictionaryConvert.h"

#include "engine/runtime/Array2D.h"
#include "engine/runtime/Ascii.h"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace {

template <class... Ts>
struct TypeList {};

using ScalarKinds = TypeList<int32_t, uint8_t, uint32_t, int64_t, uint64_t, std::string, bool>;
using GridKinds = TypeList<uint8_t, uint32_t, int64_t>;

template <class T>
constexpr std::string_view ScalarTag() {
    if constexpr (std::is_same_v<T, int32_t>) return "System.Int32";
    else if constexpr (std::is_same_v<T, uint8_t>) return "System.Byte";
    else if constexpr (std::is_same_v<T, uint32_t>) return "System.UInt32";
    else if constexpr (std::is_same_v<T, int64_t>) return "System.Int64";
    else if constexpr (std::is_same_v<T, uint64_t>) return "System.UInt64";
    else if constexpr (std::is_same_v<T, std::string>) return "System.String";
    else return "System.Boolean";
}

template <class T>
constexpr std::string_view ArrayTag() {
    if constexpr (std::is_same_v<T, int32_t>) return "System.Int32[]";
    else if constexpr (std::is_same_v<T, uint8_t>) return "System.Byte[]";
    else if constexpr (std::is_same_v<T, uint32_t>) return "System.UInt32[]";
    else if constexpr (std::is_same_v<T, int64_t>) return "System.Int64[]";
    else if constexpr (std::is_same_v<T, uint64_t>) return "System.UInt64[]";
    else if constexpr (std::is_same_v<T, std::string>) return "System.String[]";
    else return "System.Boolean[]";
}

template <class T>
constexpr std::string_view GridTag() {
    if constexpr (std::is_same_v<T, uint8_t>) return "System.Byte[,]";
    else if constexpr (std::is_same_v<T, uint32_t>) return "System.UInt32[,]";
    else return "System.Int64[,]";
}

// Calls f(value-as-T) for the first kind of the list that the value holds; false when none.
template <template <class> class Wrap, class F, class... Ts>
bool VisitKinds(TypeList<Ts...>, const engine::Any& value, F&& f) {
    return (... || (value.Is<Wrap<Ts>>() && (f(value.As<Wrap<Ts>>()), true)));
}
template <class T>
using Plain = T;
template <class T>
using Vector = std::vector<T>;
template <class T>
using Grid = engine::Array2D<T>;

template <class T>
void AppendNumber(std::string& out, T value) {
    char digits[24];
    auto [end, ec] = std::to_chars(digits, digits + sizeof(digits), value);
    out.append(digits, end);
}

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
        out += value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, uint8_t>) {
        AppendNumber(out, static_cast<unsigned>(value));
    } else {
        AppendNumber(out, value);
    }
}

// Decimal as .NET's integer Parse reads it: surrounding white space and one leading sign allowed.
template <class T>
T ParseNumber(std::string_view text, std::string_view kind) {
    std::string_view digits = engine::Trim(text);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    using Wide = std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>;
    uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    bool ok = !digits.empty() && ec == std::errc() && end == digits.data() + digits.size();
    if (ok) {
        if constexpr (std::is_signed_v<T>) {
            uint64_t limit = negative ? uint64_t(std::numeric_limits<T>::max()) + 1 : uint64_t(std::numeric_limits<T>::max());
            ok = magnitude <= limit;
            if (ok) {
                Wide v = negative ? static_cast<Wide>(0 - magnitude) : static_cast<Wide>(magnitude);
                if (negative && magnitude == uint64_t(std::numeric_limits<T>::max()) + 1) v = std::numeric_limits<T>::min();
                return static_cast<T>(v);
            }
        } else {
            ok = (!negative || magnitude == 0) && magnitude <= std::numeric_limits<T>::max();
            if (ok) return static_cast<T>(magnitude);
        }
    }
    throw std::invalid_argument("\"" + std::string(text) + "\" is not a valid " + std::string(kind));
}

template <class T>
T ParseElement(std::string_view text) {
    if constexpr (std::is_same_v<T, std::string>) return std::string(text);
    else if constexpr (std::is_same_v<T, bool>) return text.find("True") != std::string_view::npos;
    else return ParseNumber<T>(text, ScalarTag<T>());
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

template <class T>
engine::Any MakeArray(const std::vector<std::string_view>& pieces) {
    std::vector<T> values;
    size_t count = pieces.empty() ? 0 : pieces.size() - 1;
    values.reserve(count);
    for (size_t i = 0; i < count; ++i) values.push_back(ParseElement<T>(pieces[i]));
    return engine::Any(std::move(values));
}

template <class T>
engine::Any MakeGrid(uint8_t rows, uint8_t columns, const std::vector<std::string_view>& pieces) {
    size_t need = size_t{rows} * columns;
    if (pieces.size() < need) throw std::invalid_argument("a 2-D array has fewer elements than rows x columns");
    engine::Array2D<T> grid(rows, columns);
    for (size_t i = 0; i < rows; ++i) {
        for (size_t j = 0; j < columns; ++j) grid(i, j) = ParseElement<T>(pieces[i * columns + j]);
    }
    return engine::Any(std::move(grid));
}

}  // namespace

std::string_view DictionaryConvert::TypeTag(const engine::Any& value) {
    std::string_view tag;
    VisitKinds<Plain>(ScalarKinds{}, value, [&]<class T>(const T&) { tag = ScalarTag<T>(); }) ||
        VisitKinds<Vector>(ScalarKinds{}, value, [&]<class T>(const std::vector<T>&) { tag = ArrayTag<T>(); }) ||
        VisitKinds<Grid>(GridKinds{}, value, [&]<class T>(const engine::Array2D<T>&) { tag = GridTag<T>(); });
    return tag;
}

std::string DictionaryConvert::ArrayString(const engine::Any& value) {
    std::string out;
    bool known = VisitKinds<Vector>(ScalarKinds{}, value, [&]<class T>(const std::vector<T>& values) {
        AppendNumber(out, values.size());
        out += '^';
        for (const auto& element : values) {
            AppendValue<T>(out, element, true);
            out += '`';
        }
    }) || VisitKinds<Grid>(GridKinds{}, value, [&]<class T>(const engine::Array2D<T>& grid) {
        if (grid.Rows() > 255 || grid.Columns() > 255) {
            throw std::invalid_argument("a 2-D array dimension is above 255");
        }
        AppendNumber(out, grid.Rows());
        out += '^';
        AppendNumber(out, grid.Columns());
        out += '^';
        for (const auto& element : grid) {
            AppendValue<T>(out, element, true);
            out += '`';
        }
    });
    if (!known) throw std::invalid_argument("not an array kind of the message dictionary");
    return out;
}

std::string DictionaryConvert::SerialString(const MessageDictionary& dictionary) {
    std::string out;
    out.reserve(dictionary.size() * 24);
    for (const auto& [key, value] : dictionary) {
        if (!value.HasValue()) {
            throw std::invalid_argument("dictionary value of key " + std::to_string(key) + " is null");
        }
        std::string_view tag = TypeTag(value);
        if (tag.empty()) {
            throw std::invalid_argument("dictionary value of key " + std::to_string(key) +
                                        " is of a kind the message cannot carry");
        }
        AppendNumber(out, static_cast<unsigned>(key));
        out += '^';
        out += tag;
        out += '^';
        if (tag.back() == ']') {
            out += ArrayString(value);
        } else {
            VisitKinds<Plain>(ScalarKinds{}, value, [&]<class T>(const T& v) { AppendValue<T>(out, v, false); });
        }
        out += '\t';
    }
    return out;
}

MessageDictionary DictionaryConvert::DeSerialString(std::string_view text) {
    MessageDictionary dictionary;
    for (std::string_view piece : Split(text, '\t')) {
        if (piece.empty()) continue;
        std::vector<std::string_view> fields = Split(piece, '^');
        if (fields.size() < 3) throw std::invalid_argument("a dictionary entry has too few fields");
        uint8_t key = ParseNumber<uint8_t>(fields[0], "dictionary key");
        engine::Any value;
        if (fields.size() == 3) {
            value = GetValue(fields[1], fields[2]);
        } else if (fields.size() == 4) {
            value = GetValueArray(fields[1], fields[2], Split(fields[3], '`'));
        } else {
            uint8_t rows = ParseNumber<uint8_t>(fields[2], "row count");
            uint8_t columns = ParseNumber<uint8_t>(fields[3], "column count");
            value = GetValue2DArray(fields[1], rows, columns, Split(fields[4], '`'));
        }
        if (!dictionary.TryAdd(key, std::move(value))) {
            throw std::invalid_argument("dictionary key " + std::to_string(key) + " repeats");
        }
    }
    return dictionary;
}

engine::Any DictionaryConvert::GetValue(std::string_view tag, std::string_view text) {
    auto has = [&](std::string_view name) { return tag.find(name) != std::string_view::npos; };
    if (has("System.Int32")) return ParseElement<int32_t>(text);
    if (has("System.Byte")) return ParseElement<uint8_t>(text);
    if (has("System.UInt32")) return ParseElement<uint32_t>(text);
    if (has("System.Int64")) return ParseElement<int64_t>(text);
    if (has("System.UInt64")) return ParseElement<uint64_t>(text);
    if (has("System.String")) return std::string(text);
    if (has("System.Boolean")) return ParseElement<bool>(text);
    return std::string();
}

engine::Any DictionaryConvert::GetValueArray(std::string_view tag, std::string_view /*count*/,
                                             const std::vector<std::string_view>& pieces) {
    auto has = [&](std::string_view name) { return tag.find(name) != std::string_view::npos; };
    if (has("System.Int32[]")) return MakeArray<int32_t>(pieces);
    if (has("System.Byte[]")) return MakeArray<uint8_t>(pieces);
    if (has("System.UInt32[]")) return MakeArray<uint32_t>(pieces);
    if (has("System.Int64[]")) return MakeArray<int64_t>(pieces);
    if (has("System.UInt64[]")) return MakeArray<uint64_t>(pieces);
    if (has("System.String[]")) return MakeArray<std::string>(pieces);
    if (has("System.Boolean[]")) return MakeArray<bool>(pieces);
    return std::string();
}

engine::Any DictionaryConvert::GetValue2DArray(std::string_view tag, uint8_t rows, uint8_t columns,
                                               const std::vector<std::string_view>& pieces) {
    auto has = [&](std::string_view name) { return tag.find(name) != std::string_view::npos; };
    if (has("System.Byte[,]")) return MakeGrid<uint8_t>(rows, columns, pieces);
    if (has("System.UInt32[,]")) return MakeGrid<uint32_t>(rows, columns, pieces);
    if (has("System.Int64[,]")) return MakeGrid<int64_t>(rows, columns, pieces);
    return std::string();
}
