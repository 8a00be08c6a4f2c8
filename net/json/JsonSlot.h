#pragma once

#include <cstddef>
#include <cstdint>

class JsonParsedContainer;
struct JsonNode;

// One value of a parsed document in one word, as the reader left it: a literal, a text of the
// document (where it starts in the document's text and how long it is), or the members of an
// object or array (none when it is empty); once edited, the node that took its place. A word
// rather than a node per value keeps a document within a few times its text.
class JsonSlot {
    static constexpr int kKindBits = 3;
    static constexpr int kTextBits = 30;
    static constexpr int kOffsetShift = kKindBits + kTextBits;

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
    // `members` is null for an empty object or array.
    static JsonSlot Members(Kind kind, JsonParsedContainer* members) { return Pointer(kind, members); }
    static JsonSlot Edited(JsonNode* node) { return Pointer(Kind::Edited, node); }

    Kind kind() const { return static_cast<Kind>(word_ & kKindMask); }
    uint32_t TextOffset() const { return static_cast<uint32_t>(word_ >> kOffsetShift) & (kTextLimit - 1); }
    uint32_t TextSize() const { return static_cast<uint32_t>(word_ >> kKindBits) & (kTextLimit - 1); }
    JsonParsedContainer* Container() const { return reinterpret_cast<JsonParsedContainer*>(word_ & ~kKindMask); }
    JsonNode* Node() const { return reinterpret_cast<JsonNode*>(word_ & ~kKindMask); }

    // The flags a node built in code would have: a number forces number text; a non-empty array
    // also counts as an object, and an empty object as neither.
    bool ForceNumber() const { return kind() == Kind::Number; }
    bool IsArray() const { return kind() == Kind::Array; }
    bool IsObject() const { return (kind() == Kind::Array || kind() == Kind::Object) && Container(); }
    bool IsContainer() const { return IsArray() || IsObject(); }
    // False for a literal, a number or a text: the kinds below Array.
    bool MayBeContainer() const { return kind() >= Kind::Array; }

private:
    static_assert(kPointerAlignment == size_t{1} << kKindBits && kOffsetShift + kTextBits <= 64);
    static_assert(Kind::Array < Kind::Object && Kind::Object < Kind::Edited,
                  "MayBeContainer: the kinds with members last");
    static constexpr uint64_t kKindMask = (uint64_t{1} << kKindBits) - 1;

    explicit JsonSlot(uint64_t word) : word_(word) {}
    template <class T>
    static JsonSlot Pointer(Kind kind, T* target) {
        return JsonSlot(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(target)) | static_cast<uint64_t>(kind));
    }

    uint64_t word_ = 0;
};

static_assert(sizeof(void*) == 8, "a parsed value keeps a pointer in one 64-bit word");
