#pragma once

#include "engine/runtime/NetFormat.h"
#include "net/json/Json.h"
#include "net/json/JsonArena.h"
#include "net/json/JsonEntryList.h"
#include "net/json/JsonIterator.h"
#include "net/json/JsonParsedContainer.h"
#include "net/json/JsonPositionText.h"
#include "net/json/JsonSlot.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

class JsonMap;

// A value with a body: one built in code (a heap node, which counts its own handles) or a parsed
// value once edited (kept by its document, on which its handles count). A parsed value as the
// reader left it is only a slot of its document (JsonSlot); reads answer from the slot directly,
// and its first edit gives it a node.
struct JsonNode {
    enum class Kind : uint8_t { Built, Edited };

    // The object the mapper fills at this node's next conversion; set by ConvertTo.
    // An edited node only refers to it (the document keeps the node as long as itself, and a
    // target that holds members of the document must not keep the document); a heap node owns it.
    struct InjectTarget {
        std::weak_ptr<void> object;
        std::shared_ptr<void> owned;
        std::type_index type = typeid(void);
    };
    // A scalar value or members (never both).
    class Body {
    public:
        Body() : value_() {}
        Body(const Body&) = delete;
        Body& operator=(const Body&) = delete;
        ~Body();

        // The scalar value; none once the body holds members.
        const Json::Scalar& Value() const { return hasMembers_ ? None() : value_; }
        // Only for a body that holds no members.
        Json::Scalar& MutableValue() { return value_; }
        bool HasMembers() const { return hasMembers_; }
        // Members still in compact form (null once made into entries or when there are none).
        JsonParsedContainer* Parsed() const { return hasMembers_ ? members_.parsed : nullptr; }
        // Members made so far, without making any.
        JsonMap* MadeMap() { return hasMembers_ && !members_.parsed ? members_.map.get() : nullptr; }
        // Makes the body hold `container`'s members, compact until first needed as entries.
        void TakeParsed(JsonParsedContainer* container);
        // The members as entries, made now if they were compact; `owner` is the node's document.
        JsonMap* Map(JsonArena* owner);
        // The members, made empty in place of the scalar value when there are none yet.
        JsonMap& EnsureMap(JsonArena* owner);
        // Releases the members' values; `owner` is the node's document (null for a heap node).
        void Clear(JsonArena* owner);

        std::unique_ptr<InjectTarget> injectInto;

    private:
        struct Members {
            JsonParsedContainer* parsed = nullptr;
            std::unique_ptr<JsonMap> map;
        };
        void Expand(JsonArena* owner);

        bool hasMembers_ = false;
        union {
            Json::Scalar value_;
            Members members_;
        };
    };

    union {
        uint32_t refs;     // Built: handles to the node
        JsonArena* arena;  // Edited: the document holding the node
    };
    Kind kind = Kind::Built;
    bool forceNumber = false;
    bool isArray = false;
    bool isObject = false;
    Body body;

    static const Json::Scalar& None();
    // A heap node with an empty body and one handle.
    static JsonNode* MakeHeap();
    // Frees a heap node whose last handle went; its body's members must be released already.
    static void DestroyHeap(JsonNode* node);

    bool IsContainer() const { return isObject || isArray; }
    // The document of an edited node; null for a heap node.
    JsonArena* Document() const { return kind == Kind::Edited ? arena : nullptr; }
    JsonParsedContainer* Parsed() const { return body.Parsed(); }
    // Members as entries, made now if needed (null for a node without members).
    JsonMap* Map() { return body.Map(Document()); }
    // The member under `key` or at `position`; false when there is none. `value` (when given)
    // gets the member's value, absent for null.
    bool Lookup(std::string_view key, Json* value) const;
    bool LookupPosition(int32_t position, Json* value) const;
    // As Json::Count.
    int32_t Count();

    // The same for the compact members of a document.
    static bool LookupParsed(JsonParsedContainer& members, std::string_view key, Json* value);
    static bool LookupParsedPosition(JsonParsedContainer& members, int32_t position, Json* value);

    // What a value refers to: the node of a built or an edited value (null otherwise), the slot
    // of a parsed value as the reader left it (null otherwise), and the document of a parsed value.
    static JsonNode* NodeOf(const Json& value) { return value.Node(); }
    static const JsonSlot* SlotOf(const Json& value) {
        return value.IsParsed() && !value.Node() ? value.ParsedSlot() : nullptr;
    }
    static JsonArena* DocumentOf(const Json& value) { return value.Document(); }

    // Json::Parse with every token read by the full tokenizer, as the quick pass must read alike.
    static Json ParseByFullTokenizer(std::string_view text);

    // A handle to a slot of a document that takes a count on it (absent for a null).
    static Json Handle(JsonSlot* slot) { return Handle(slot, JsonArena::Of(slot)); }
    static Json Handle(JsonSlot* slot, JsonArena* document) {
        if (slot->kind() == JsonSlot::Kind::Null) return {};
        document->Retain();
        return Json(JsonSlot::Refer(slot));
    }
    // A member value held by a node of document `owner`: one in the same document holds no count
    // on it (Disown), so a document is not kept alive by its own edited members; Reown gives the
    // count back before the value leaves the members.
    static void Disown(Json& value, JsonArena* owner) {
        if (owner && value.Document() == owner) owner->Drop();
    }
    static void Reown(Json& value, JsonArena* owner) {
        if (owner && value.Document() == owner) owner->Retain();
    }
    // Clears `value` without releasing it when it is a disowned member of `owner`, as `owner` goes.
    static void ForgetDisowned(Json& value, JsonArena* owner) {
        if (owner && value.Document() == owner) value.Forget();
    }
    // The text StringValue gives for a literal, number or text slot at `at`, a slot of its
    // document (none for a null or a container), in place.
    [[gnu::always_inline]] static std::optional<std::string_view> ScalarView(JsonSlot slot, const JsonSlot* at) {
        switch (slot.kind()) {
            case JsonSlot::Kind::String: return JsonArena::TextOfString(at);
            case JsonSlot::Kind::True: return engine::NetFormat::BoolText(true);
            case JsonSlot::Kind::False: return engine::NetFormat::BoolText(false);
            case JsonSlot::Kind::Number: return JsonArena::TextOf(at);
            case JsonSlot::Kind::Null:
            case JsonSlot::Kind::Array:
            case JsonSlot::Kind::Object:
            case JsonSlot::Kind::Edited: break;
        }
        return std::nullopt;
    }
    static std::optional<std::string> ScalarText(JsonSlot slot, const JsonSlot* at) {
        const std::optional<std::string_view> text = ScalarView(slot, at);
        return text ? std::optional<std::string>(*text) : std::nullopt;
    }
    // A plain number's value as T straight from its slot, as the number's text reads; false for
    // any other slot, or when T needs the text (a float, or an integer the number is not).
    template <class T>
    static bool ReadPlainNumber(JsonSlot slot, T& out) {
        if (!slot.IsPlainNumber()) return false;
        const uint32_t digits = slot.Digits();
        if constexpr (std::is_same_v<T, double>) {
            // A whole number needs no division (the digits and the powers are exact in a double, so
            // the quotient is the number correctly rounded).
            static constexpr double kPowers[JsonSlot::kFractionLimit] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};
            const uint32_t fraction = slot.Fraction();
            // Signed as an integer, so that -0 reads 0, as the number scan reads it (a quotient's
            // rounding does not depend on its sign).
            const int64_t whole = slot.Negative() ? -int64_t{digits} : int64_t{digits};
            double value = static_cast<double>(whole);
            if (fraction) value /= kPowers[fraction];
            out = value;
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            if (slot.Fraction()) return false;
            if (slot.Negative()) {
                if constexpr (std::is_unsigned_v<T> || sizeof(T) < sizeof(int32_t)) {
                    return false;
                } else {
                    out = static_cast<T>(-static_cast<int64_t>(digits));
                    return true;
                }
            }
            if (digits > std::numeric_limits<T>::max()) return false;
            out = static_cast<T>(digits);
            return true;
        } else {
            return false;
        }
    }
    // The value's default text; `scratch` holds it unless the value is text already.
    static std::string_view TextOf(const Json::Scalar& value, std::string& scratch);
};

// The handle operations every read goes through, inline.
inline void Json::ReferTo(const Json& value) noexcept {
    word_ = JsonSlot::Refer(&value.word_);
    JsonArena::Of(&value.word_)->Retain();
}
inline Json::Json(const Json& other) noexcept : word_(other.word_) {
    if (word_.IsInPlace()) {
        ReferTo(other);
    } else {
        Retain();
    }
}
inline Json& Json::operator=(const Json& other) noexcept {
    Json kept(other);
    Swap(kept);
    return *this;
}
inline Json& Json::operator=(Json&& other) noexcept {
    if (this != &other) {
        Json taken(std::move(other));
        Swap(taken);
    }
    return *this;
}
inline Json::~Json() { Release(); }
// Only for a value that is not in place: a handle counts on its document, a built value on its node.
inline void Json::Retain() const {
    if (word_.IsRefer()) {
        JsonArena::Of(word_.Target())->Retain();
    } else if (!IsAbsent()) {
        ++BuiltNode()->refs;
    }
}
// A handle's document goes with its last count. A value in place is never released: it is the
// document's own.
inline void Json::Release() {
    if (word_.kind() != JsonSlot::Kind::Edited) return;
    if (word_.IsRefer()) {
        JsonArena::Return(JsonArena::Of(word_.Target()));
    } else if (!word_.IsEditedInPlace()) {
        JsonNode* node = BuiltNode();
        if (--node->refs == 0) FreeHeapTree(node);
    }
}
inline JsonArena* Json::Document() const {
    if (word_.IsRefer()) return JsonArena::Of(word_.Target());
    return IsInPlace() ? JsonArena::Of(&word_) : nullptr;
}
inline JsonNode* Json::Node() const {
    if (word_.kind() != JsonSlot::Kind::Edited) return nullptr;
    JsonSlot word = word_;
    if (word.IsRefer()) {
        word = *word.Target();
        if (word.kind() != JsonSlot::Kind::Edited) return nullptr;
    }
    return word.Node();
}
// A member as the reader left it answers here from its own word, whose kind is its value's; a
// word of kind Edited (an edited member, a handle, a built value) is read out of line.
inline bool Json::ForceNumber() const {
    if (word_.kind() != JsonSlot::Kind::Edited) return word_.ForceNumber();
    return ReadForceNumber();
}
// A walk tests every value with these two before it steps in. Kept small and in line (a parsed
// array first, a word of kind Edited after), the test is small enough for the compiler to make it
// where the walk steps, so that a scalar costs no call of its own. ReadIsArray only reads, so
// IsObject goes on from the word already read.
[[gnu::always_inline]] inline bool Json::IsArray() const {
    if (word_.IsArray()) return true;
    if (word_.kind() == JsonSlot::Kind::Edited) [[unlikely]]
        return ReadIsArray();
    return false;
}
inline bool Json::IsObject() const {
    if (!word_.MayBeContainer()) return false;  // a scalar member, or the absent node
    if (word_.kind() == JsonSlot::Kind::Edited) [[unlikely]]
        return ReadIsObject();
    return word_.Container();  // an array or object with members
}
inline std::optional<std::string> Json::StringValue() const {
    if (!word_.MayBeContainer()) return JsonNode::ScalarText(word_, &word_);
    return ReadStringValue();
}
inline std::optional<std::string_view> Json::StringView(std::string& scratch) const {
    if (!word_.MayBeContainer()) return JsonNode::ScalarView(word_, &word_);
    return ReadStringView(scratch);
}
// A handle to a parsed value reads through to the slot it refers to.
inline double Json::DoubleValue() const {
    double plain;
    if (JsonNode::ReadPlainNumber(word_, plain)) return plain;
    if (word_.IsRefer() && JsonNode::ReadPlainNumber(*word_.Target(), plain)) return plain;
    return ReadDouble();
}
inline int32_t Json::IntValue() const {
    int32_t plain;
    if (JsonNode::ReadPlainNumber(word_, plain)) return plain;
    if (word_.IsRefer() && JsonNode::ReadPlainNumber(*word_.Target(), plain)) return plain;
    return ReadInt();
}
// Lookups in a parsed object or array as the reader left it go straight to its members. The slot
// read is a handle's target's, or the value's own word (a built value's and the absent node's are
// of no container kind).
inline const JsonSlot& Json::ReadSlot() const { return word_.IsRefer() ? *word_.Target() : word_; }
[[gnu::always_inline]] inline Json Json::operator[](std::string_view key) const {
    {
        const JsonSlot slot = ReadSlot();
        if (slot.kind() == JsonSlot::Kind::Object || slot.kind() == JsonSlot::Kind::Array) {
            JsonParsedContainer* members = slot.Container();
            if (!members) return {};
            // The document is looked up before the search, which hides the look.
            const JsonArena::Place place = JsonArena::PlaceOf(members);
            const uint32_t member = members->Find(key, place.text);
            return member == members->Count() ? Json() : JsonNode::Handle(&members->SlotAt(member), place.document);
        }
    }
    return GetValue(*this, key);
}
inline Json Json::operator[](int32_t position) const {
    {
        const JsonSlot slot = ReadSlot();
        if (slot.kind() == JsonSlot::Kind::Array) {
            JsonParsedContainer* members = slot.Container();
            if (!members || position < 0 || static_cast<uint32_t>(position) >= members->Count()) return {};
            return JsonNode::Handle(&members->SlotAt(static_cast<uint32_t>(position)), JsonArena::Of(members));
        }
    }
    return PositionValue(position);
}
inline int32_t Json::Count() const {
    {
        const JsonSlot slot = ReadSlot();
        if (slot.kind() == JsonSlot::Kind::Object || slot.kind() == JsonSlot::Kind::Array) {
            return slot.Container() ? static_cast<int32_t>(slot.Container()->Count()) : 0;
        }
    }
    return GetCount(*this);
}
[[gnu::always_inline]] inline JsonIterator Json::begin() const { return Entries(false); }
[[gnu::always_inline]] inline JsonIterator Json::end() const { return Entries(true); }
// A member's members are walked from here; any other value's out of line. A walk's steps are kept
// inline (a call per step or per walk costs as much as the step itself).
[[gnu::always_inline]] inline JsonIterator Json::Entries(bool end) const {
    if (word_.IsContainer()) return JsonIterator(word_.Container(), end);
    return OtherEntries(end);
}
inline JsonSlot& JsonParsedContainer::SlotAt(uint32_t member) { return const_cast<Json*>(Cells())[member].word_; }

[[gnu::always_inline]] inline JsonIterator::JsonIterator(const JsonParsedContainer* container, bool end) {
    if (!container) return;
    at_ = container->Cells() + (end ? container->Count() : 0);
    owner_ = container;
}
inline JsonIterator::JsonIterator(const JsonEntryList& entries, bool end)
    : at_(entries.Values() + (end ? entries.size() : 0)), owner_(&entries) {}

// Defined here, where the node is complete; every member read of a walk comes here.
[[gnu::always_inline]] inline JsonEntry JsonIterator::operator*() const {
    return JsonEntry{JsonKey(*at_, owner_), *at_};
}

// A parsed member's key is its container's (the member's number is where its value is among the
// container's), a made member's its entry list's.
[[gnu::always_inline]] inline std::string_view JsonKey::View() const {
    using Layout = JsonMembers::Layout;
    const auto* container = static_cast<const JsonParsedContainer*>(owner_);
    if (owner_->layout() == Layout::Object) [[likely]] {
        return (reinterpret_cast<const JsonParsedContainer::Key*>(value_) - (container->Count() + 1))
            ->View(JsonArena::TextAt(container));
    }
    const auto member = static_cast<uint32_t>(value_ - container->Cells());
    switch (owner_->layout()) {
        case Layout::Object:
        case Layout::ObjectKeysApart: return container->Keys()[member].View(JsonArena::TextAt(container));
        case Layout::Array: break;
        case Layout::Made: return MadeView(owner_, value_);
    }
    if (!spelled_)
        spelled_ = static_cast<uint8_t>(std::to_chars(digits_, digits_ + sizeof digits_, member).ptr - digits_);
    return {digits_, spelled_};
}
[[gnu::always_inline]] inline size_t JsonKey::size() const {
    using Layout = JsonMembers::Layout;
    const auto* container = static_cast<const JsonParsedContainer*>(owner_);
    // An object's keys end where its container begins, so a member's key lies the count and one
    // more words before its value (see View).
    if (owner_->layout() == Layout::Object) [[likely]] {
        return (reinterpret_cast<const JsonParsedContainer::Key*>(value_) - (container->Count() + 1))->Size();
    }
    const auto member = static_cast<uint32_t>(value_ - container->Cells());
    switch (owner_->layout()) {
        case Layout::Object:
        case Layout::ObjectKeysApart: return container->Keys()[member].Size();
        case Layout::Array: break;
        case Layout::Made: return MadeView(owner_, value_).size();
    }
    size_t digits = 1;
    for (uint32_t rest = member; rest >= 10; rest /= 10) ++digits;
    return digits;
}
