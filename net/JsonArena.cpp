#include "net/JsonArena.h"

#include <algorithm>

JsonArena::JsonArena(size_t textSize) : nextChunk_(std::clamp<size_t>(textSize * 8, 512, 1 << 20)) {}

void* JsonArena::Allocate(size_t size) {
    size = (size + 7) & ~size_t{7};
    if (static_cast<size_t>(limit_ - cursor_) < size) {
        const size_t bytes = std::max(size, nextChunk_);
        nextChunk_ = std::min<size_t>(nextChunk_ * 2, 8 << 20);
        chunks_.emplace_back(new char[bytes]);
        cursor_ = chunks_.back().get();
        limit_ = cursor_ + bytes;
    }
    void* block = cursor_;
    cursor_ += size;
    ++live_;
    return block;
}

void JsonArena::Return(JsonArena* arena) {
    if (--arena->live_ == 0) delete arena;
}
