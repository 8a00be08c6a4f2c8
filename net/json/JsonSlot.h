#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>

class JsonParsedContainer;
struct JsonNode;

// One value in one word: of a parsed document as the reader left it, a literal, a text of the
// document (where it starts in the document's text and how long it is), or the members of an
// object or array (none when it is empty); any other value's word is of kind Edited: the node of a
// value built in code, the node that took a parsed value's place once it was edited, or a handle's
// reference to the slot of a parsed value. A word rather than a node per value keeps a document
// within a few times its text. A short number in plain form ("-12.5") keeps its digits as an
// integer and the count of them after the point in place of its size, which they spell, so that it
// is read without its text.
class JsonSlot {
    static constexpr int kKindBits = 3;
    static constexpr int kTextBits = 30;
    static constexpr int kOffsetShift = kKindBits + kTextBits;
    static constexpr int kDigitsBits = 26;
    static constexpr int kFractionShift = kKindBits + kDigitsBits;
    static constexpr int kNegativeShift = kFractionShift + 3;
    static constexpr uint64_t kPlainNumber = uint64_t{1} << 63;

public:
    enum class Kind : uint8_t { Null, True, False, Number, String, Array, Object, Edited };
    // What members and nodes are aligned to (checked where they are defined): the low bits of a
    // pointer to them hold the kind.
    static constexpr size_t kPointerAlignment = 8;
    // Text offsets and sizes stay below this, so a document's text must too.
    static constexpr uint32_t kTextLimit = uint32_t{1} << kTextBits;

    JsonSlot() = default;
    static JsonSlot Literal(Kind kind) { return JsonSlot(static_cast<uint64_t>(kind)); }
    // `offset` and `size` are below kTextLimit.
    static JsonSlot Text(Kind kind, uint32_t offset, uint32_t size) {
        return JsonSlot(uint64_t{offset} << kOffsetShift | uint64_t{size} << kKindBits | static_cast<uint64_t>(kind));
    }
    // The most digits, and after the point, a plain number keeps (as an integer below kDigitsLimit).
    static constexpr uint32_t kDigitsLimit = uint32_t{1} << kDigitsBits;
    static constexpr uint32_t kFractionLimit = 8;
    // A Number whose text at `offset` is "-"? ("0" | [1-9][0-9]*) ("." [0-9]+)?: `digits` is the
    // integer its digits spell (below kDigitsLimit) and `fraction` how many follow the point
    // (below kFractionLimit).
    static JsonSlot PlainNumber(uint32_t offset, uint32_t digits, uint32_t fraction, bool negative) {
        return JsonSlot(kPlainNumber | uint64_t{offset} << kOffsetShift | uint64_t{negative} << kNegativeShift |
                        uint64_t{fraction} << kFractionShift | uint64_t{digits} << kKindBits |
                        static_cast<uint64_t>(Kind::Number));
    }
    // `members` is null for an empty object or array.
    static JsonSlot Members(Kind kind, JsonParsedContainer* members) { return Pointer(kind, members); }
    // A value built in code: its heap node.
    static JsonSlot Edited(JsonNode* node) { return Pointer(Kind::Edited, node); }
    // A slot of a document once its value is edited: the node the document keeps for it.
    static JsonSlot EditedInPlace(JsonNode* node) { return JsonSlot(Pointer(Kind::Edited, node).word_ | kInPlaceTag); }
    // A handle's word (Json): the slot it refers to.
    static JsonSlot Refer(const JsonSlot* target) { return JsonSlot(Pointer(Kind::Edited, target).word_ | kReferTag); }

    Kind kind() const { return static_cast<Kind>(word_ & kKindMask); }
    uint32_t TextOffset() const { return static_cast<uint32_t>(word_ >> kOffsetShift) & (kTextLimit - 1); }
    uint32_t TextSize() const { return IsPlainNumber() ? PlainNumberSize() : StringSize(); }
    // The size of a String's text (or of any text but a plain number's).
    uint32_t StringSize() const { return static_cast<uint32_t>(word_ >> kKindBits) & (kTextLimit - 1); }
    // A number made by PlainNumber, and what it keeps. The kind is tested on its own, as a reader
    // mostly has already, so that the compiler is left one bit to test.
    bool IsPlainNumber() const { return kind() == Kind::Number && (word_ & kPlainNumber) != 0; }
    uint32_t Digits() const { return static_cast<uint32_t>(word_ >> kKindBits) & (kDigitsLimit - 1); }
    uint32_t Fraction() const { return static_cast<uint32_t>(word_ >> kFractionShift) & (kFractionLimit - 1); }
    bool Negative() const { return ((word_ >> kNegativeShift) & 1) != 0; }
    // The size of the text a plain number's digits spell: its sign, the digits (with a leading
    // zero when all of them follow the point) and the point.
    uint32_t PlainNumberSize() const {
        uint32_t count = 1;
        for (uint32_t rest = Digits(); rest >= 10; rest /= 10) ++count;
        const uint32_t fraction = Fraction();
        if (count < fraction + 1) count = fraction + 1;
        return count + (fraction ? 1 : 0) + (Negative() ? 1 : 0);
    }
    JsonParsedContainer* Container() const { return reinterpret_cast<JsonParsedContainer*>(word_ & ~kKindMask); }
    // For a word of kind Edited alone: its node (built or edited in place), or a handle's slot.
    JsonNode* Node() const { return reinterpret_cast<JsonNode*>(word_ & kAddressMask); }
    JsonSlot* Target() const { return reinterpret_cast<JsonSlot*>(word_ & kAddressMask); }
    // A handle's word; an edited slot's word.
    bool IsRefer() const {
        return (word_ & (kReferTag | kKindMask)) == (kReferTag | static_cast<uint64_t>(Kind::Edited));
    }
    bool IsEditedInPlace() const {
        return (word_ & (kInPlaceTag | kKindMask)) == (kInPlaceTag | static_cast<uint64_t>(Kind::Edited));
    }
    // A word only a slot of a document holds (a value as the reader left it, other than null, or an
    // edited one), where a value held elsewhere is a handle, a built value or the absent node.
    bool IsInPlace() const { return kind() != Kind::Edited ? word_ != 0 : (word_ & kInPlaceTag) != 0; }

    // The flags a node built in code would have: a number forces number text; a non-empty array
    // also counts as an object, and an empty object as neither.
    bool ForceNumber() const { return kind() == Kind::Number; }
    bool IsArray() const { return kind() == Kind::Array; }
    bool IsObject() const { return (kind() == Kind::Array || kind() == Kind::Object) && Container(); }
    bool IsContainer() const { return IsArray() || IsObject(); }
    // Null is the one slot whose word is 0.
    bool IsNull() const { return word_ == 0; }
    // False for a literal, a number or a text: the kinds below Array.
    bool MayBeContainer() const { return kind() >= Kind::Array; }

private:
    static_assert(kPointerAlignment == size_t{1} << kKindBits && kOffsetShift + kTextBits < 64);
    static_assert(static_cast<int>(Kind::Null) == 0, "IsNull: only Literal(Null) has the word 0");
    static_assert(kNegativeShift < kOffsetShift && kFractionLimit == 8, "a plain number's fields fit its size's room");
    static_assert(Kind::Array < Kind::Object && Kind::Object < Kind::Edited,
                  "MayBeContainer: the kinds with members last");
    static constexpr uint64_t kKindMask = (uint64_t{1} << kKindBits) - 1;
    // Above the addresses a process is given (47 or 48 bits): what an Edited word points at.
    static constexpr uint64_t kReferTag = uint64_t{1} << 63;
    static constexpr uint64_t kInPlaceTag = uint64_t{1} << 62;
    static constexpr uint64_t kAddressMask = ~(kReferTag | kInPlaceTag | kKindMask);

    explicit JsonSlot(uint64_t word) : word_(word) {}
    template <class T>
    static JsonSlot Pointer(Kind kind, T* target) {
        const auto address = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(target));
        assert((address & ~kAddressMask) == 0);
        return JsonSlot(address | static_cast<uint64_t>(kind));
    }

    uint64_t word_ = 0;
};

static_assert(sizeof(void*) == 8, "a parsed value keeps a pointer in one 64-bit word");
