#include "net/json/JsonEntryList.h"

#include "net/json/JsonNode.h"

#include <algorithm>
#include <new>
#include <utility>

JsonEntryList::~JsonEntryList() { Clear(); }

namespace {
template <class T>
T* Grow(T* items, uint32_t size, size_t capacity) {
    auto* fresh = static_cast<T*>(::operator new(sizeof(T) * capacity));
    for (uint32_t i = 0; i < size; ++i) {
        new (fresh + i) T(std::move(items[i]));
        items[i].~T();
    }
    ::operator delete(items);
    return fresh;
}
}  // namespace

void JsonEntryList::Reserve(size_t capacity) {
    if (capacity <= capacity_) return;
    values_ = Grow(values_, count_, capacity);
    keys_ = Grow(keys_, count_, capacity);
    capacity_ = static_cast<uint32_t>(capacity);
}

void JsonEntryList::push_back(std::string key, Json value) {
    if (count_ == capacity_) Reserve(std::max<size_t>(4, size_t{count_} * 2));
    new (values_ + count_) Json(std::move(value));
    new (keys_ + count_) std::string(std::move(key));
    ++count_;
}

void JsonEntryList::erase(size_t index) {
    std::move(values_ + index + 1, values_ + count_, values_ + index);
    std::move(keys_ + index + 1, keys_ + count_, keys_ + index);
    --count_;
    values_[count_].~Json();
    keys_[count_].~basic_string();
}

void JsonEntryList::Clear() {
    for (uint32_t i = 0; i < count_; ++i) {
        values_[i].~Json();
        keys_[i].~basic_string();
    }
    ::operator delete(values_);
    ::operator delete(keys_);
    values_ = nullptr;
    keys_ = nullptr;
    count_ = capacity_ = 0;
}
