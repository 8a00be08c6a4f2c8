#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

class JsonArena;
struct JsonNode;

// An object or array as the reader left it in the document arena: its member nodes side by side,
// with their keys for an object (duplicates already merged).
class JsonParsedContainer {
public:
    // Text held by the arena.
    struct Text {
        const char* data;
        uint32_t size;
        std::string_view View() const { return {data, size}; }
    };

    // Copies `values` (and for an object its `keys`, one per value) into `arena`.
    static JsonParsedContainer* Make(JsonArena& arena, bool isArray, std::span<const JsonNode> values,
                                     std::span<const Text> keys);

    bool IsArray() const { return isArray_; }
    uint32_t Count() const { return count_; }
    JsonNode* Values() { return reinterpret_cast<JsonNode*>(this + 1); }
    const JsonNode* Values() const { return reinterpret_cast<const JsonNode*>(this + 1); }
    // Keys of an object's values; null for an array.
    const Text* Keys() const;
    // The member number of `key`, or Count() when there is none.
    uint32_t Find(std::string_view key, JsonArena& arena);

private:
    JsonParsedContainer(uint32_t count, bool isArray) : count_(count), isArray_(isArray) {}
    void MakeIndex(JsonArena& arena);

    uint32_t count_;
    bool isArray_;
    uint32_t indexSize_ = 0;     // slots of the key index; 0 until a large object is first searched
    uint32_t* index_ = nullptr;  // member number + 1; 0 is free
};
