#pragma once

#include "net/json/JsonSlot.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

struct JsonNode;

// Memory for one parsed document: a copy of its text, which its texts and keys are offsets into,
// its root value, and the members of its objects and arrays, bump-allocated and freed together.
// Every handle to a value of the document holds one count; the last one returned frees the whole
// arena, so a kept subtree keeps its document.
class JsonArena {
public:
    // The text and what follows it in the copy: the one text a token can have that is not in the
    // document (a missing element reads as it).
    static constexpr std::string_view kNullText = "null";

    // Copies `text`; throws std::length_error when it is as long as JsonSlot::kTextLimit (1 GiB)
    // or longer, past what a slot reaches.
    explicit JsonArena(std::string_view text);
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

    // The document's text (the reader's copy, with kNullText after it).
    const char* Text() const { return text_; }
    char* MutableText() { return text_; }
    size_t TextSize() const { return textSize_; }
    // The text of a Number or String slot.
    std::string_view TextOf(JsonSlot slot) const { return {text_ + slot.TextOffset(), slot.TextSize()}; }
    JsonSlot& Root() { return root_; }
    // The node that takes `slot`'s place in the document once it is edited, its body holding the
    // slot's value and its flags the slot's; the arena keeps it. `slot` must not be null.
    JsonNode* Edit(JsonSlot& slot);

private:
    struct Chunk {
        Chunk* next;
    };

    uint32_t live_ = 0;
    JsonSlot root_;
    char* text_;
    size_t textSize_;
    size_t nextChunk_;
    size_t laterChunks_;
    char* cursor_ = nullptr;
    char* limit_ = nullptr;
    Chunk* chunks_ = nullptr;
    std::vector<JsonNode*> edited_;
};
