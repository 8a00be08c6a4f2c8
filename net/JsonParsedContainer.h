#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

class JsonArena;

// An object or array as the reader left it: its values in a compact form in the document
// arena, with their keys for an object (duplicates already merged). Nodes and entries are made
// from it only when something first asks for the members, so a parsed document costs little
// more than its text until it is walked.
class JsonParsedContainer {
public:
    enum class Kind : uint8_t { Null, True, False, Number, String, Container };

    // Text held by the arena.
    struct Text {
        const char* data;
        uint32_t size;
        std::string_view View() const { return {data, size}; }
    };
    struct Slot {
        const void* data;  // Text::data, or the JsonParsedContainer
        uint32_t size;
        Kind kind;

        std::string_view TextView() const { return {static_cast<const char*>(data), size}; }
        const JsonParsedContainer& Container() const { return *static_cast<const JsonParsedContainer*>(data); }
    };

    // Copies `values` (and for an object its `keys`, one per value) into `arena`.
    static const JsonParsedContainer* Make(JsonArena& arena, bool isArray, std::span<const Slot> values,
                                           std::span<const Text> keys);

    bool IsArray() const { return isArray_; }
    uint32_t Count() const { return count_; }
    const Slot* Values() const { return reinterpret_cast<const Slot*>(this + 1); }
    // Keys of an object's values; empty for an array.
    const Text* Keys() const { return isArray_ ? nullptr : reinterpret_cast<const Text*>(Values() + count_); }

private:
    JsonParsedContainer(uint32_t count, bool isArray) : count_(count), isArray_(isArray) {}

    uint32_t count_;
    bool isArray_;
};
