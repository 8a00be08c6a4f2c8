#include "net/JsonEntryList.h"

#include "net/JsonArena.h"

#include <algorithm>
#include <new>
#include <utility>

void JsonEntryList::Adopt(JsonEntry* arenaEntries, size_t count) {
    data_ = arenaEntries;
    size_ = static_cast<uint32_t>(count);
    capacity_ = 0;
}

void JsonEntryList::push_back(JsonEntry&& entry, JsonArena* arena) {
    if (size_ == capacity_ || capacity_ == 0) Grow(arena);
    new (data_ + size_) JsonEntry(std::move(entry));
    ++size_;
}

void JsonEntryList::erase(size_t index) {
    std::move(data_ + index + 1, data_ + size_, data_ + index);
    data_[--size_].~JsonEntry();
}

void JsonEntryList::Clear(JsonArena* arena) {
    for (uint32_t i = 0; i < size_; ++i) data_[i].~JsonEntry();
    Free(arena);
    data_ = nullptr;
    size_ = capacity_ = 0;
}

void JsonEntryList::Grow(JsonArena* arena) {
    const uint32_t capacity = std::max<uint32_t>(4, size_ * 2);
    auto* fresh = static_cast<JsonEntry*>(::operator new(sizeof(JsonEntry) * capacity));
    for (uint32_t i = 0; i < size_; ++i) {
        new (fresh + i) JsonEntry(std::move(data_[i]));
        data_[i].~JsonEntry();
    }
    Free(arena);
    data_ = fresh;
    capacity_ = capacity;
}

void JsonEntryList::Free(JsonArena* arena) {
    if (!data_) return;
    if (capacity_ == 0) {
        JsonArena::Return(arena);
    } else {
        ::operator delete(data_);
    }
}
