#pragma once

#include "net/json/Json.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

class JsonArena;
class JsonParsedContainer;

// Walks a node's entries: made entries in place, or members still in compact form through one
// entry it fills as it goes (valid until the next step).
class JsonIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = JsonEntry;
    using difference_type = std::ptrdiff_t;
    using pointer = const JsonEntry*;
    using reference = const JsonEntry&;

    JsonIterator() = default;
    explicit JsonIterator(const JsonEntry* entry) : entry_(entry) {}
    // Compact members of `document`.
    JsonIterator(JsonParsedContainer* container, JsonArena* document, uint32_t index)
        : container_(container), document_(document), index_(index) {}
    // The entry it fills is its own: a copy fills its own at its first step.
    JsonIterator(const JsonIterator& other)
        : entry_(other.entry_), container_(other.container_), document_(other.document_), index_(other.index_) {}
    JsonIterator& operator=(const JsonIterator& other) {
        entry_ = other.entry_;
        container_ = other.container_;
        document_ = other.document_;
        index_ = other.index_;
        return *this;
    }
    // The filled entry's value holds no count on the document: the node walked holds one for as
    // long as the walk may read it, and a copy of the value takes its own.
    ~JsonIterator() { current_.value.Forget(); }

    // Defined in net/JsonNode.h.
    inline const JsonEntry& operator*() const;
    const JsonEntry* operator->() const { return &**this; }
    JsonIterator& operator++() {
        if (container_) {
            ++index_;
        } else {
            ++entry_;
        }
        return *this;
    }
    friend bool operator==(const JsonIterator& a, const JsonIterator& b) {
        return a.entry_ == b.entry_ && a.index_ == b.index_;
    }

private:
    const JsonEntry* entry_ = nullptr;
    JsonParsedContainer* container_ = nullptr;
    JsonArena* document_ = nullptr;
    uint32_t index_ = 0;
    mutable JsonEntry current_;
};
