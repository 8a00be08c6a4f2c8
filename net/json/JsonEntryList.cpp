#include "net/json/JsonEntryList.h"

#include <algorithm>
#include <new>
#include <utility>

JsonEntryList::~JsonEntryList() { Clear(); }

void JsonEntryList::Reserve(size_t capacity) {
    if (capacity <= capacity_) return;
    auto* fresh = static_cast<JsonEntry*>(::operator new(sizeof(JsonEntry) * capacity));
    for (uint32_t i = 0; i < size_; ++i) {
        new (fresh + i) JsonEntry(std::move(data_[i]));
        data_[i].~JsonEntry();
    }
    ::operator delete(data_);
    data_ = fresh;
    capacity_ = static_cast<uint32_t>(capacity);
}

void JsonEntryList::push_back(JsonEntry&& entry) {
    if (size_ == capacity_) Reserve(std::max<size_t>(4, size_t{size_} * 2));
    new (data_ + size_) JsonEntry(std::move(entry));
    ++size_;
}

void JsonEntryList::erase(size_t index) {
    std::move(data_ + index + 1, data_ + size_, data_ + index);
    data_[--size_].~JsonEntry();
}

void JsonEntryList::Clear() {
    for (uint32_t i = 0; i < size_; ++i) data_[i].~JsonEntry();
    ::operator delete(data_);
    data_ = nullptr;
    size_ = capacity_ = 0;
}
