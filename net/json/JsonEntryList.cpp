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
    values_ = Grow(values_, size_, capacity);
    keys_ = Grow(keys_, size_, capacity);
    capacity_ = static_cast<uint32_t>(capacity);
}

void JsonEntryList::push_back(std::string key, Json value) {
    if (size_ == capacity_) Reserve(std::max<size_t>(4, size_t{size_} * 2));
    new (values_ + size_) Json(std::move(value));
    new (keys_ + size_) std::string(std::move(key));
    ++size_;
}

void JsonEntryList::erase(size_t index) {
    std::move(values_ + index + 1, values_ + size_, values_ + index);
    std::move(keys_ + index + 1, keys_ + size_, keys_ + index);
    --size_;
    values_[size_].~Json();
    keys_[size_].~basic_string();
}

void JsonEntryList::Clear() {
    for (uint32_t i = 0; i < size_; ++i) {
        values_[i].~Json();
        keys_[i].~basic_string();
    }
    ::operator delete(values_);
    ::operator delete(keys_);
    values_ = nullptr;
    keys_ = nullptr;
    size_ = capacity_ = 0;
}
