#include "net/JsonArena.h"

#include "net/JsonNode.h"

#include <algorithm>

namespace {
// Chunks double up to this size: few enough for the allocator to keep reusing them, small enough
// that the unused end of the last one stays small beside a large document.
constexpr size_t kChunkLimit = size_t{2} << 20;
}  // namespace

// The text is kept in a block of its own; nodes and members take about five times its size.
JsonArena::JsonArena(size_t textSize) : nextChunk_(std::clamp<size_t>(textSize * 5, 512, kChunkLimit)) {}

JsonArena::~JsonArena() {
    for (JsonNode* node : bodies_) node->body->Clear(this);
    for (JsonNode* node : bodies_) delete node->body;
}

void* JsonArena::Store(size_t size) {
    size = (size + 7) & ~size_t{7};
    if (size > nextChunk_) {
        // A large block gets a chunk of its own, so the current chunk's room is not lost.
        chunks_.emplace_back(new char[size]);
        return chunks_.back().get();
    }
    if (static_cast<size_t>(limit_ - cursor_) < size) {
        const size_t bytes = std::max(size, nextChunk_);
        nextChunk_ = std::min(nextChunk_ * 2, kChunkLimit);
        chunks_.emplace_back(new char[bytes]);
        cursor_ = chunks_.back().get();
        limit_ = cursor_ + bytes;
    }
    void* block = cursor_;
    cursor_ += size;
    return block;
}

void JsonArena::Return(JsonArena* arena) {
    if (--arena->live_ == 0) delete arena;
}
