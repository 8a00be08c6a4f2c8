#include "net/json/JsonArena.h"

#include "net/json/JsonNode.h"

#include <algorithm>

namespace {
constexpr size_t kChunkMin = size_t{4} << 10;
constexpr size_t kFirstChunkMax = size_t{8} << 20;
constexpr size_t kChunkMax = size_t{2} << 20;
}  // namespace

// A reply takes about five and a half times its text (the kept text, a node per value, the keys),
// so the first chunk is that large; later ones are a quarter of the text, so that the unused end
// of the last one stays small beside the document.
JsonArena::JsonArena(size_t textSize)
    : nextChunk_(std::clamp<size_t>(textSize * 11 / 2, kChunkMin, kFirstChunkMax)),
      laterChunks_(std::clamp<size_t>(textSize / 4, kChunkMin, kChunkMax)) {}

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
        nextChunk_ = laterChunks_;
        chunks_.emplace_back(new char[bytes]);
        cursor_ = chunks_.back().get();
        limit_ = cursor_ + bytes;
    }
    void* block = cursor_;
    cursor_ += size;
    return block;
}
