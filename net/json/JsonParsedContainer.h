#pragma once

#include "net/json/JsonSlot.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

class Json;
class JsonArena;

// Where a text of a parsed document starts in the document's text, and how long it is.
struct JsonTextRange {
    uint32_t offset;
    uint32_t size;
    std::string_view View(const char* text) const { return {text + offset, size}; }
};

// What holds the members a walk steps through (JsonIterator, JsonKey): a parsed object's or array's
// container, or a made node's entry list, which its layout tells apart. Their values lie side by
// side alike.
class JsonMembers {
public:
    // A parsed object's keys lie before it, or apart with their address before it; a made node's
    // are its entry list's.
    enum class Layout : uint8_t { Object, Array, ObjectKeysApart, Made };
    Layout layout() const { return layout_; }

protected:
    JsonMembers(uint32_t count, Layout layout) : count_(count), layout_(layout) {}

    uint32_t count_;
    Layout layout_;
};

// An object or array as the reader left it in the document arena: its member values side by side
// after it, each a value of the document in place (a Json a walk hands out as it is), and an
// object's keys before it (duplicates already merged). An object too large for a page keeps its
// keys apart, with their address before it.
class JsonParsedContainer : public JsonMembers {
public:
    // A key of an object: where it starts in the document's text, and its size with its first
    // character above it, so that a search tells most keys apart without reading their text.
    class Key {
    public:
        // Keys are shorter than this.
        static constexpr uint32_t kSizeLimit = uint32_t{1} << 24;

        // `range` is below kSizeLimit long; `first` is its first character.
        Key(JsonTextRange range, char first)
            : offset_(range.offset), sizeAndFirst_(range.size | (range.size ? Byte(first) << 24 : 0)) {}
        // What a search for `key`, below kSizeLimit long, compares with sizeAndFirst_.
        static uint32_t SizeAndFirst(std::string_view key) {
            return static_cast<uint32_t>(key.size()) | (key.empty() ? 0 : Byte(key.front()) << 24);
        }
        uint32_t SizeAndFirst() const { return sizeAndFirst_; }
        uint32_t Size() const { return sizeAndFirst_ & (kSizeLimit - 1); }
        uint32_t Offset() const { return offset_; }
        std::string_view View(const char* text) const { return {text + offset_, Size()}; }

    private:
        static uint32_t Byte(char c) { return static_cast<unsigned char>(c); }
        uint32_t offset_;
        uint32_t sizeAndFirst_;
    };

    // Copies `values` as the members' values (and for an object its `keys`, one per value) into
    // `arena`.
    static JsonParsedContainer* Make(JsonArena& arena, bool isArray, std::span<const JsonSlot> values,
                                     std::span<const Key> keys);
    // Members as the reader gathered a large container's: values, and for an object their keys.
    struct Piece {
        std::span<const JsonSlot> values;
        std::span<const Key> keys;
    };
    // Make of the members of `pieces`, one after another.
    static JsonParsedContainer* Make(JsonArena& arena, bool isArray, std::span<const Piece> pieces);

    bool IsArray() const { return layout_ == Layout::Array; }
    uint32_t Count() const { return count_; }
    // The members' values (SlotAt is defined in net/JsonNode.h, where values are complete).
    const Json* Cells() const { return reinterpret_cast<const Json*>(this + 1); }
    inline JsonSlot& SlotAt(uint32_t member);
    // Keys of an object's values; null for an array.
    const Key* Keys() const {
        if (layout_ == Layout::Object) [[likely]] {
            return reinterpret_cast<const Key*>(this) - count_;
        }
        return layout_ == Layout::ObjectKeysApart ? *(reinterpret_cast<const Key* const*>(this) - 1) : nullptr;
    }
    // The member number of `key` (for an array, of the position it spells in plain decimal), or
    // Count() when there is none; `text` is the document's. A small object's, the common search,
    // is made inline.
    uint32_t Find(std::string_view key, const char* text) {
        if (layout_ == Layout::Object && count_ <= kLinearLimit) [[likely]] {
            return FindAmong(reinterpret_cast<const Key*>(this) - count_, key, text);
        }
        return FindApart(key, text);
    }

private:
    // Up to this many keys a linear search beats hashing.
    static constexpr uint32_t kLinearLimit = 16;

    JsonParsedContainer(uint32_t count, Layout layout) : JsonMembers(count, layout) {}
    // A container for `count` members in `arena`, their values still to be written; `keys` is
    // where an object's go (null for an array).
    static JsonParsedContainer* Place(JsonArena& arena, bool isArray, size_t count, Key*& keys);
    // Whether `text` starts with `key`. Keys are mostly short, which two overlapping loads from
    // each side compare without a call.
    static bool SameText(const char* text, std::string_view key) {
        const size_t n = key.size();
        const char* k = key.data();
        if (n >= 8 && n <= 16) {
            return Load<uint64_t>(text) == Load<uint64_t>(k) &&
                   Load<uint64_t>(text + n - 8) == Load<uint64_t>(k + n - 8);
        }
        if (n >= 4 && n < 8) {
            return Load<uint32_t>(text) == Load<uint32_t>(k) &&
                   Load<uint32_t>(text + n - 4) == Load<uint32_t>(k + n - 4);
        }
        return std::memcmp(text, k, n) == 0;
    }
    template <class T>
    static T Load(const char* p) {
        T value;
        std::memcpy(&value, p, sizeof value);
        return value;
    }
    // The number of `key` among an object's `count_` keys, by a linear search.
    uint32_t FindAmong(const Key* keys, std::string_view key, const char* text) const {
        // Keys of one size mostly differ in their first character, which is kept beside the size.
        if (key.size() >= Key::kSizeLimit) return count_;
        const uint32_t sizeAndFirst = Key::SizeAndFirst(key);
        for (uint32_t i = 0; i < count_; ++i) {
            if (keys[i].SizeAndFirst() == sizeAndFirst && SameText(text + keys[i].Offset(), key)) return i;
        }
        return count_;
    }
    uint32_t FindApart(std::string_view key, const char* text);
    // A large object's key index (its slot count first), made at its first search; the object
    // keeps room for the pointer before its keys.
    uint32_t*& Index() { return *(reinterpret_cast<uint32_t**>(const_cast<Key*>(Keys())) - 1); }
    void MakeIndex(const char* text);
};
