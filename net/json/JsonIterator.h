#pragma once

#include "net/json/Json.h"
#include "net/json/JsonParsedContainer.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

class JsonArena;

// What the walk of a node goes through: its made entries' values and keys (none when null) and
// how many there are, or its members still in compact form.
struct JsonIteratorStart {
    const Json* values = nullptr;
    const std::string* keys = nullptr;
    uint32_t count = 0;
    JsonParsedContainer* container = nullptr;
};

// Walks a node's members: made entries, or members still in compact form, whose values lie side by
// side alike. Each step hands out an entry that shows the member in place (its value where it is,
// its key read when looked at), so a step writes a few words, counts nothing and frees nothing.
class JsonIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = JsonEntry;
    using difference_type = std::ptrdiff_t;
    using reference = JsonEntry;
    // What -> goes through: the entry, kept for the expression.
    class Arrow {
    public:
        const JsonEntry* operator->() const { return &entry_; }

    private:
        friend class JsonIterator;
        explicit Arrow(const JsonIterator& at) : entry_(*at) {}
        // The entry shows the member, not this: the arrow is used where it is made.
        Arrow(const Arrow&) = delete;
        JsonEntry entry_;
    };
    using pointer = Arrow;

    JsonIterator() {}
    // Compact members (none when `container` is null).
    inline JsonIterator(JsonParsedContainer* container, bool end);
    JsonIterator(const JsonIteratorStart& start, bool end) : JsonIterator(start.container, end) {
        if (!start.container) {
            index_ = end ? start.count : 0;
            at_ = start.values + index_;
            keys_ = start.keys;
        }
    }

    // Defined in net/JsonNode.h.
    inline JsonEntry operator*() const;
    Arrow operator->() const { return Arrow(*this); }
    JsonIterator& operator++() {
        ++at_;
        ++index_;
        return *this;
    }
    friend bool operator==(const JsonIterator& a, const JsonIterator& b) { return a.at_ == b.at_; }

private:
    // The member's value (a cell of the document, or a made entry's) and its number.
    const Json* at_ = nullptr;
    uint32_t index_ = 0;
    // The node's keys (see JsonKey).
    const void* keys_ = nullptr;
};
