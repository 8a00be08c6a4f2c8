#pragma once

#include "net/Json.h"

#include <cstddef>
#include <cstdint>

class JsonArena;

// The members of a node. A parsed node's array sits exactly sized in its document's arena
// (capacity 0); the first edit that needs room moves it to the heap.
class JsonEntryList {
public:
    JsonEntryList() = default;
    JsonEntryList(const JsonEntryList&) = delete;
    JsonEntryList& operator=(const JsonEntryList&) = delete;

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    JsonEntry* data() { return data_; }
    const JsonEntry* data() const { return data_; }
    JsonEntry* begin() { return data_; }
    JsonEntry* end() { return data_ + size_; }
    const JsonEntry* begin() const { return data_; }
    const JsonEntry* end() const { return data_ + size_; }
    JsonEntry& operator[](size_t i) { return data_[i]; }
    const JsonEntry& operator[](size_t i) const { return data_[i]; }

    // Takes `count` entries built in `arena`, which holds one count for them.
    void Adopt(JsonEntry* arenaEntries, size_t count);
    void push_back(JsonEntry&& entry, JsonArena* arena);
    void erase(size_t index);
    void Clear(JsonArena* arena);

private:
    void Grow(JsonArena* arena);
    void Free(JsonArena* arena);

    JsonEntry* data_ = nullptr;
    uint32_t size_ = 0;
    uint32_t capacity_ = 0;
};
