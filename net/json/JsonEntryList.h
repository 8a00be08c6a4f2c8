#pragma once

#include "net/json/Json.h"
#include "net/json/JsonParsedContainer.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The members of a node once they are entries: their values side by side (as a parsed object's
// are, so a walk steps through both alike) and their keys beside them, in insertion order.
class JsonEntryList : public JsonMembers {
public:
    JsonEntryList() : JsonMembers(0, Layout::Made) {}
    JsonEntryList(const JsonEntryList&) = delete;
    JsonEntryList& operator=(const JsonEntryList&) = delete;
    ~JsonEntryList();

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    Json& ValueAt(size_t i) { return values_[i]; }
    const Json& ValueAt(size_t i) const { return values_[i]; }
    const std::string& KeyAt(size_t i) const { return keys_[i]; }
    const Json* Values() const { return values_; }
    const std::string* Keys() const { return keys_; }

    void Reserve(size_t capacity);
    void push_back(std::string key, Json value);
    void erase(size_t index);
    void Clear();

private:
    Json* values_ = nullptr;
    std::string* keys_ = nullptr;
    uint32_t capacity_ = 0;
};
