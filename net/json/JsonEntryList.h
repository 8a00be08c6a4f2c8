#pragma once

#include "net/json/Json.h"

#include <cstddef>
#include <cstdint>

// The members of a node once they are entries, in one array.
class JsonEntryList {
public:
    JsonEntryList() = default;
    JsonEntryList(const JsonEntryList&) = delete;
    JsonEntryList& operator=(const JsonEntryList&) = delete;
    ~JsonEntryList();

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

    void Reserve(size_t capacity);
    void push_back(JsonEntry&& entry);
    void erase(size_t index);
    void Clear();

private:
    JsonEntry* data_ = nullptr;
    uint32_t size_ = 0;
    uint32_t capacity_ = 0;
};
