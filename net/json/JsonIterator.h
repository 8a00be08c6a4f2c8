#pragma once

#include "net/json/Json.h"
#include "net/json/JsonParsedContainer.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>

class JsonArena;

// What the walk of a node goes through: its made entries (none when null) and how many there are,
// or its members still in compact form and their document.
struct JsonIteratorStart {
    const JsonEntry* entries = nullptr;
    uint32_t count = 0;
    JsonParsedContainer* container = nullptr;
    JsonArena* document = nullptr;
};

// Walks a node's entries: made entries in place, or members still in compact form through one
// entry it fills as it goes (valid until the next step). Both are walked by member number, so a
// step only counts and iterators of one node compare by their number alone.
class JsonIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = JsonEntry;
    using difference_type = std::ptrdiff_t;
    using pointer = const JsonEntry*;
    using reference = const JsonEntry&;

    JsonIterator() {}
    // Compact members of `document` (none when `container` is null).
    inline JsonIterator(JsonParsedContainer* container, JsonArena* document, bool end);
    JsonIterator(const JsonIteratorStart& start, bool end) : JsonIterator(start.container, start.document, end) {
        if (!start.container) {
            entries_ = start.entries;
            index_ = end ? start.count : 0;
        }
    }
    // The entry it fills is its own: a copy fills its own at its first step.
    JsonIterator(const JsonIterator& other)
        : entries_(other.entries_), container_(other.container_), document_(other.document_), index_(other.index_) {}
    JsonIterator& operator=(const JsonIterator& other) {
        entries_ = other.entries_;
        container_ = other.container_;
        document_ = other.document_;
        index_ = other.index_;
        // The entry it filled showed other members: it fills a new one at its next look.
        if (filling_) {
            std::destroy_at(&current_.key);
            filling_ = false;
        }
        return *this;
    }
    // The filled entry's value holds no count on the document (the node walked holds one for as
    // long as the walk may read it, and a copy of the value takes its own), so only its key can
    // hold anything to free: the entry's life ends without its destructor.
    ~JsonIterator() {
        if (filling_) std::destroy_at(&current_.key);
    }

    // Defined in net/JsonNode.h.
    inline const JsonEntry& operator*() const;
    const JsonEntry* operator->() const { return &**this; }
    JsonIterator& operator++() {
        ++index_;
        return *this;
    }
    friend bool operator==(const JsonIterator& a, const JsonIterator& b) { return a.index_ == b.index_; }

private:
    friend class JsonKey;

    const JsonEntry* entries_ = nullptr;
    // Compact members and their document.
    JsonParsedContainer* container_ = nullptr;
    JsonArena* document_ = nullptr;
    uint32_t index_ = 0;
    // The entry it fills, made at the first look (an end is never looked at).
    mutable bool filling_ = false;
    union {
        mutable JsonEntry current_;
    };
};
