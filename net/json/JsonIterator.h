#pragma once

#include "net/json/Json.h"
#include "net/json/JsonParsedContainer.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

class JsonEntryList;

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
    // The members of a parsed object or array (none when `container` is null), or of a made node.
    inline JsonIterator(const JsonParsedContainer* container, bool end);
    inline JsonIterator(const JsonEntryList& entries, bool end);

    // Defined in net/JsonNode.h.
    inline JsonEntry operator*() const;
    Arrow operator->() const { return Arrow(*this); }
    JsonIterator& operator++() {
        ++at_;
        return *this;
    }
    friend bool operator==(const JsonIterator& a, const JsonIterator& b) { return a.at_ == b.at_; }

private:
    // The member's value (in place in the document, or a made entry's), and what holds the members
    // (see JsonKey). Two words, so that an iterator is returned in registers.
    const Json* at_ = nullptr;
    const JsonMembers* owner_ = nullptr;
};
