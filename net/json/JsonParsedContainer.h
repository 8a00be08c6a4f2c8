#pragma once

#include "net/json/JsonSlot.h"

#include <cstddef>
#include <cstdint>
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

// An object or array as the reader left it in the document arena: its member values side by side
// after it, each a cell of the document (a Json a walk hands out in place), and an object's keys
// before it (duplicates already merged).
class JsonParsedContainer {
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

    // Copies `values` as cells (and for an object its `keys`, one per value, in the arena's
    // text) into `arena`. Throws std::length_error for a key of Key::kSizeLimit or longer.
    static JsonParsedContainer* Make(JsonArena& arena, bool isArray, std::span<const JsonSlot> values,
                                     std::span<const JsonTextRange> keys);

    bool IsArray() const { return isArray_; }
    uint32_t Count() const { return count_; }
    Json* Cells() { return reinterpret_cast<Json*>(this + 1); }
    const Json* Cells() const { return reinterpret_cast<const Json*>(this + 1); }
    // Defined in net/JsonNode.h, where cells are complete.
    inline JsonSlot& SlotAt(uint32_t member);
    // Keys of an object's values; null for an array.
    inline const Key* Keys() const;
    // The member number of `key` (for an array, of the position it spells in plain decimal), or
    // Count() when there is none.
    uint32_t Find(std::string_view key, JsonArena& arena);

private:
    JsonParsedContainer(uint32_t count, bool isArray) : count_(count), isArray_(isArray) {}
    // A large object's key index (its slot count first), made at its first search; the object
    // keeps room for the pointer before its keys.
    uint32_t*& Index() { return *(reinterpret_cast<uint32_t**>(const_cast<Key*>(Keys())) - 1); }
    void MakeIndex(JsonArena& arena);

    uint32_t count_;
    bool isArray_;
};
