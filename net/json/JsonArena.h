#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct JsonNode;

// Memory for one parsed document: its text, its nodes and their compact members, bump-allocated
// and freed together. Every handle to a node of the document holds one count; the last one
// returned frees the whole arena, so a kept subtree keeps its document.
class JsonArena {
public:
    explicit JsonArena(size_t textSize);
    JsonArena(const JsonArena&) = delete;
    JsonArena& operator=(const JsonArena&) = delete;
    ~JsonArena();

    // A block of `size` bytes (8-aligned) that lives as long as the arena.
    void* Store(size_t size);
    void Retain() { ++live_; }
    // Gives one count back; the last frees the arena.
    static void Return(JsonArena* arena) {
        if (--arena->live_ == 0) delete arena;
    }
    // Gives back a count that one of the document's own members held; never the last one, since
    // whoever edits the member holds another.
    void Drop() { --live_; }
    // `node` (of this document) was given a body, which goes with the arena.
    void KeepBody(JsonNode* node) { bodies_.push_back(node); }

private:
    uint32_t live_ = 0;
    size_t nextChunk_;
    size_t laterChunks_;
    char* cursor_ = nullptr;
    char* limit_ = nullptr;
    std::vector<std::unique_ptr<char[]>> chunks_;
    std::vector<JsonNode*> bodies_;
};
