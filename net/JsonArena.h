#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// Memory for the nodes of one parsed document, bump-allocated. Each node and member array holds
// one count; the last one returned frees the whole arena, so a kept subtree keeps its document.
class JsonArena {
public:
    explicit JsonArena(size_t textSize);
    JsonArena(const JsonArena&) = delete;
    JsonArena& operator=(const JsonArena&) = delete;

    // A block of `size` bytes (8-aligned) that holds one count.
    void* Allocate(size_t size);
    // A block of `size` bytes (8-aligned) that lives as long as the arena, without a count.
    void* Store(size_t size);
    // One more count without a block, for the reader while it fills the arena.
    void Retain() { ++live_; }
    // Gives one count back; the last frees the arena.
    static void Return(JsonArena* arena);

private:
    void* Bump(size_t size);

    uint32_t live_ = 0;
    size_t nextChunk_;
    char* cursor_ = nullptr;
    char* limit_ = nullptr;
    std::vector<std::unique_ptr<char[]>> chunks_;
};
