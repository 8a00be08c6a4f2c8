#pragma once

#include "net/json/JsonKey.h"
#include "net/json/JsonSlot.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

// The kinds of token the lenient tokenizer delivers.
enum class JsonReaderToken {
    String = 0,
    NumberOrBoolOrNull = 1,
    ArrayStart = 2,
    ArrayEnd = 3,
    ObjectStart = 4,
    ObjectEnd = 5,
    ReadEnd = 6,
};

struct JsonEntry;
struct JsonNode;
class JsonArena;
class JsonMap;
class JsonSlot;
class Json;
class JsonIterator;

// The reflection mapper's entry points (net/JsonMapper.h, included at the end of this header).
template <class T>
T JsonMapperConvert(const Json& node);
template <class T>
Json JsonMapperParse(const T& value);
template <class T>
inline constexpr bool JsonIsTextLike =
    std::is_convertible_v<const T&, std::string_view> || std::is_same_v<T, std::optional<std::string>> ||
    std::is_same_v<T, std::optional<std::string_view>>;
// Native collections that convert to a node implicitly (as Json::Parse of the value).
template <class C>
struct JsonIsNativeCollection : std::false_type {};

// The in-house JSON value: one node type for scalars, objects and arrays, handled by reference.
// A default-constructed Json is the absent node (JSON null); reads on it give absent, 0, false.
// Copies share the node, as references do; equality is identity. Cycles through nodes built in
// code are not collected. A parsed document keeps all its values in one arena, read in place and
// freed when the last handle into the document goes (edits that point back into the same document
// do not keep it); a handle to a parsed value refers to its slot, whose page names its document.
// The members of a parsed object or array are values in the document itself (a slot word each),
// which a walk hands out as they are (see JsonEntry); a copy of one is a handle to it. Not
// thread-safe: a tree belongs to one thread at a time.
class Json {
public:
    enum class FormatType : int { Tight = 2, Indent = 4, Simplify = 8, Escape = 16 };
    using Scalar =
        std::variant<std::monostate, bool, int32_t, int64_t, uint32_t, uint64_t, uint8_t, float, double, std::string>;
    using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

    // Parse failures: what() is JSON_STRING_CAST_JSON_WRONG; Offset() is where reading stopped.
    class CastError : public std::runtime_error {
    public:
        explicit CastError(size_t offset);
        size_t Offset() const { return offset_; }

    private:
        size_t offset_;
    };
    class NotSupportedError : public std::logic_error {
    public:
        using std::logic_error::logic_error;
    };
    class FormatError : public std::invalid_argument {
    public:
        using std::invalid_argument::invalid_argument;
    };
    class DuplicateKeyError : public std::invalid_argument {
    public:
        using std::invalid_argument::invalid_argument;
    };
    // A value that cannot be held by the target type (an absent element of a value-type list).
    class InvalidCastError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
    // One mapped member of a record type (net/JsonMapper.h).
    struct ClassProperty;

    static constexpr std::string_view JSON_STRING_CAST_JSON_WRONG = "malformed Json string, cannot convert to Json";
    // Deeper input fails to parse instead of exhausting the stack.
    static constexpr int MaxDepth = 512;

    Json() noexcept = default;
    Json(std::nullptr_t) noexcept {}
    Json(const Json& other) noexcept;
    Json(Json&& other) noexcept : word_(other.word_) {
        if (word_.IsInPlace()) [[unlikely]] {
            ReferTo(other);  // a value in its document stays there
            return;
        }
        other.Forget();
    }
    Json& operator=(const Json& other) noexcept;
    Json& operator=(Json&& other) noexcept;
    ~Json();

    // Scalar nodes holding the value with its exact type; a null text gives a node without value.
    Json(bool value);
    Json(int32_t value);
    Json(uint8_t value);
    Json(int64_t value);
    Json(float value);
    Json(double value);
    Json(uint32_t value);
    Json(uint64_t value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(const std::optional<std::string>& value);
    // An empty scalar node (present, no value).
    static Json New();
    // Native collections: exactly Json::Parse(value).
    template <class C>
        requires JsonIsNativeCollection<C>::value
    Json(const C& collection) : Json(JsonMapperParse<C>(collection)) {}

    friend bool operator==(const Json& a, const Json& b) { return a.Identity() == b.Identity(); }
    friend bool operator==(const Json& a, std::nullptr_t) { return a.IsAbsent(); }

    bool ForceNumber() const;
    void SetForceNumber(bool value);
    bool IsArray() const;
    void SetIsArray(bool value);
    bool IsObject() const;
    // The scalar value (a parsed number or text as its text); none for objects and arrays.
    Scalar Value() const;

    bool BoolValue() const;
    float FloatValue() const;
    double DoubleValue() const;
    int32_t IntValue() const;
    uint8_t ByteValue() const;
    int64_t LongValue() const;
    inline std::optional<std::string> StringValue() const;
    // StringValue's text without the copy: in place where the value holds its text (a parsed or
    // built text or number, a literal), else written into `scratch`. It stays valid while the value
    // and its document are kept unedited, or `scratch` untouched.
    inline std::optional<std::string_view> StringView(std::string& scratch) const;
    uint32_t UIntValue() const;
    uint64_t ULongValue() const;
    // The value when it is a number, or number text, that the 32- or 64-bit integer holds exactly;
    // none for an absent node, a container, a boolean, other text, a fraction or a number out of
    // range, where IntValue and LongValue give 0 or a neighbour.
    std::optional<int32_t> ExactIntValue() const;
    std::optional<int64_t> ExactLongValue() const;
    // Text in the form "y/M/d H:m:s.fff"; the smallest date-time when it does not match.
    DateTime ToDateTime() const;
    std::vector<int32_t> ToIntArray() const { return ConverToIntArray(); }
    std::vector<std::optional<std::string>> ToStringArray() const { return ConverToStringArray(); }

    // The value conversion by target type; unsupported targets throw NotSupportedError.
    template <class T>
    T To() const;

    // Parses the first value in the text; a null or empty text gives a scalar node holding it.
    // Throws CastError on malformed text, and std::length_error on a text of 1 GiB or more or a
    // key of 16 MiB or more.
    static Json Parse(std::optional<std::string_view> text);
    // The tree of any other value: scalars, enums, vectors, ordered maps, registered records.
    template <class T>
        requires(!JsonIsTextLike<T> && !std::is_same_v<T, std::nullopt_t>)
    static Json Parse(const T& value) {
        return JsonMapperParse<T>(value);
    }
    // Converts the node to T, filling `injectInto` when given (kept on the node as its target:
    // owned by a node built in code, only referred to by a parsed one); an absent node gives nullptr.
    template <class T>
        requires std::is_class_v<T>
    std::shared_ptr<T> ConvertTo(std::shared_ptr<T> injectInto = nullptr);
    // The object the next conversion of this node fills, with its type; null when none.
    std::shared_ptr<void> InjectInto() const;
    std::type_index InjectIntoType() const;
    void SetInjectInto(std::shared_ptr<void> target, std::type_index type);
    static std::string Stringify(const Json& node, FormatType format);
    std::string ToString() const { return Stringify(*this, FormatType::Tight); }
    std::string ToString(FormatType format) const { return Stringify(*this, format); }

    // Dates as "yyyy/M/d H:m:s.fff"; reading also takes one- or two-digit years (1930-2029).
    static std::string FormatDateTime(DateTime value);
    static std::optional<DateTime> ParseDateTime(std::string_view text);
    static DateTime MinDateTime();

    // Lookups never fail: a missing key, position or map gives the absent node.
    inline Json operator[](std::string_view key) const;
    inline Json operator[](int32_t position) const;
    void Set(std::string_view key, Json child) { SetValue(*this, key, std::move(child)); }
    void Set(int32_t position, Json child);
    bool ContainsKey(std::string_view key) const { return IsContainsKey(*this, key); }
    bool ContainsKey(int32_t position) const;
    bool TryGetJson(std::string_view key, Json& child) const;

    inline int32_t Count() const;
    std::optional<std::vector<std::string>> Keys() const { return GetKeys(*this); }
    std::optional<std::vector<Json>> Values() const { return GetValues(*this); }
    void AddItem(Json child) { AddValue(*this, std::move(child)); }
    Json Remove(std::string_view key) { return RemoveValue(*this, key); }
    Json Remove(int32_t position);
    void Remove(const std::function<bool(const Json&)>& predicate);
    // First position holding that very node; 0 when none does.
    static int32_t IndexOf(const Json& node, const Json& child);
    // The array of this node's elements followed (insEnd) or preceded by item's; neither changes.
    Json Combine(const Json& item, bool insEnd = true) const { return CombineJson(*this, item, insEnd); }

    // Entries in map order; only object and array nodes can be enumerated.
    inline JsonIterator begin() const;
    inline JsonIterator end() const;

private:
    class JsonReader;
    friend class JsonWriter;
    // Parse of a text that is not empty; `quick` as JsonReader takes it.
    static Json ParseText(std::string_view text, bool quick);
    friend class JsonIterator;
    friend class JsonArena;
    friend class JsonParsedContainer;
    friend struct JsonNode;

    explicit Json(JsonNode* node) noexcept : word_(JsonSlot::Edited(node)) {}
    explicit Json(JsonSlot word) noexcept : word_(word) {}
    // Makes this (empty) a handle to `value`, a value in place in its document, with a count on the
    // document; absent for a null.
    void ReferTo(const Json& value) noexcept;
    // A value of a parsed document: one in place (a member or the root, as the reader left it or
    // edited), or a handle to one; false for a built value and the absent node.
    bool IsParsed() const { return word_.IsInPlace() || word_.IsRefer(); }
    bool IsInPlace() const { return word_.IsInPlace(); }
    // The document of a parsed value (any other's is null): the one of the page it lies in.
    JsonArena* Document() const;
    // The node of a built value.
    JsonNode* BuiltNode() const { return word_.Node(); }
    // A handle's target slot, or else the value's own word.
    inline const JsonSlot& ReadSlot() const;
    // The slot of a parsed value: its own in place, or the one a handle refers to.
    const JsonSlot* ParsedSlot() const { return word_.IsRefer() ? word_.Target() : &word_; }
    JsonSlot* ParsedSlot() { return const_cast<JsonSlot*>(static_cast<const Json*>(this)->ParsedSlot()); }
    // A null in place, as the absent node, is the word 0; every other value's is not.
    bool IsAbsent() const { return word_.IsNull(); }
    // What identity compares: a value in place and the handles to it are one value, and a null
    // member is the absent node.
    const void* Identity() const {
        if (IsAbsent()) return nullptr;
        if (word_.IsRefer()) return word_.Target();
        return IsInPlace() ? static_cast<const void*>(&word_) : word_.Node();
    }
    void Retain() const;
    void Release();
    void Swap(Json& other) noexcept { std::swap(word_, other.word_); }
    // Lets go of the value without giving its count back.
    void Forget() noexcept { word_ = JsonSlot::Literal(JsonSlot::Kind::Null); }
    static void FreeHeapTree(JsonNode* node);
    // The node holding the value's body: a built value's, or an edited parsed value's; null for a
    // parsed value as the reader left it, and for the absent node.
    JsonNode* Node() const;
    // The node to edit: a parsed value gets one at its first edit. Throws on the absent node.
    JsonNode& Require();

    // StringValue, ForceNumber, IsArray and IsObject past a value in place as the reader left it.
    // The walk's other way out (OtherEntries) is cold: a walk of a parsed tree meets it only at a
    // built or edited value.
    std::optional<std::string> ReadStringValue() const;
    std::optional<std::string_view> ReadStringView(std::string& scratch) const;
    bool ReadForceNumber() const;
    [[gnu::pure]] bool ReadIsArray() const;
    bool ReadIsObject() const;
    // DoubleValue and IntValue past a plain parsed number.
    double ReadDouble() const;
    int32_t ReadInt() const;
    std::vector<int32_t> ConverToIntArray() const;
    std::vector<std::optional<std::string>> ConverToStringArray() const;

    static Json GetValue(const Json& node, std::string_view key);
    Json PositionValue(int32_t position) const;
    static bool IsContainsKey(const Json& node, std::string_view key);
    static void SetValue(Json& node, std::string_view key, Json child);
    static void AddValue(Json& node, Json child);
    static Json RemoveValue(Json& node, std::string_view key);
    // The members as entries, editing a parsed value that has some; null when there are none.
    JsonMap* EditedMap();
    static int32_t GetCount(const Json& node);
    static std::optional<std::vector<std::string>> GetKeys(const Json& node);
    static std::optional<std::vector<Json>> GetValues(const Json& node);
    static Json CombineJson(const Json& node, const Json& other, bool insertEnd);

    bool Lookup(std::string_view key, Json* value) const;
    bool LookupPosition(int32_t position, Json* value) const;
    inline JsonIterator Entries(bool end) const;
    [[gnu::cold]] JsonIterator OtherEntries(bool end) const;

    [[noreturn]] static void Unsupported(const char* message);

    // A value in place is its slot. Any other value's word is of kind Edited (or Null for the
    // absent node), so that the kind alone tells the values as the reader left them, the common
    // case, from the rest: a built value's points at its JsonNode, a handle's at the slot of the
    // value it refers to.
    JsonSlot word_ = JsonSlot::Literal(JsonSlot::Kind::Null);
};

// A member as a walk hands it out (JsonIterator): its key, and its value in place. Valid while the
// node walked is unchanged; a copy of the value is a handle that keeps its document.
struct JsonEntry {
    JsonKey key;
    const Json& value;
};

constexpr Json::FormatType operator|(Json::FormatType a, Json::FormatType b) {
    return static_cast<Json::FormatType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool operator&(Json::FormatType a, Json::FormatType b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

template <class T>
T Json::To() const {
    if constexpr (std::is_same_v<T, bool>)
        return BoolValue();
    else if constexpr (std::is_same_v<T, uint8_t>)
        return ByteValue();
    else if constexpr (std::is_same_v<T, double>)
        return DoubleValue();
    else if constexpr (std::is_same_v<T, int32_t>)
        return IntValue();
    else if constexpr (std::is_same_v<T, int64_t>)
        return LongValue();
    else if constexpr (std::is_same_v<T, float>)
        return FloatValue();
    else if constexpr (std::is_same_v<T, std::optional<std::string>>)
        return StringValue();
    else if constexpr (std::is_same_v<T, std::string>)
        return StringValue().value_or(std::string());
    else if constexpr (std::is_same_v<T, uint32_t>)
        return UIntValue();
    else if constexpr (std::is_same_v<T, uint64_t>)
        return ULongValue();
    else if constexpr (std::is_same_v<T, DateTime>)
        return ToDateTime();
    else if constexpr (std::is_same_v<T, char16_t> || std::is_same_v<T, char>)
        Unsupported("Json to Char is not implemented");
    else if constexpr (std::is_same_v<T, int16_t>)
        Unsupported("Json to Short is not implemented");
    else if constexpr (std::is_same_v<T, int8_t>)
        Unsupported("Json to SByte is not implemented");
    else if constexpr (std::is_same_v<T, uint16_t>)
        Unsupported("Json to ushort is not implemented");
    else
        return JsonMapperConvert<T>(*this);
}

#include "net/json/JsonIterator.h"
#include "net/json/JsonMapper.h"
#include "net/json/JsonNode.h"
