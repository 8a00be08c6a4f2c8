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
//
// The values lie in pages of kPageSize bytes, aligned to it, each beginning with the document's
// address: a value in place (a member, the root) finds its document from its own address, so it
// needs no word of its own for it. A block within a page never crosses into the next; only the
// members of a large object or array run on over pages, past each page's first word.
class JsonArena {
public:
    // The text and what follows it in the copy: the one text a token can have that is not in the
    // document (a missing element reads as it).
    static constexpr std::string_view kNullText = "null";
    static constexpr size_t kPageSize = 4096;
    // What a block within one page can take: all but the page's first word, and on a chunk's first
    // page the word that links the chunks.
    static constexpr size_t kBlockLimit = kPageSize - 2 * sizeof(void*);

    // A document for `text`, which it copies; throws std::length_error when the text is as long as
    // JsonSlot::kTextLimit (1 GiB) or longer, past what a slot reaches.
    static JsonArena* Make(std::string_view text);
    JsonArena(const JsonArena&) = delete;
    JsonArena& operator=(const JsonArena&) = delete;

    // The document a value in place belongs to: any address within one of its pages.
    static JsonArena* Of(const void* inPage) {
        return *reinterpret_cast<JsonArena* const*>(reinterpret_cast<uintptr_t>(inPage) & ~(kPageSize - 1));
    }

    // A block of `size` bytes (8-aligned, at most kBlockLimit) within one page.
    void* Store(size_t size) {
        size = (size + 7) & ~size_t{7};
        if (static_cast<size_t>(pageEnd_ - cursor_) >= size) {
            void* block = cursor_;
            cursor_ += size;
            return block;
        }
        return StoreOnNextPage(size);
    }
    // Room for `before` bytes (8-aligned, at most a few words), then a word, then `words` more,
    // running on over as many pages as they take past each page's first word (see NextWord): the
    // address after the `before` bytes.
    void* StoreSpread(size_t before, size_t words);
    // The word after `word` in such a run.
    template <class T>
    static T* NextWord(T* word) {
        ++word;
        if ((reinterpret_cast<uintptr_t>(word) & (kPageSize - 1)) == 0) ++word;
        return word;
    }
    // A block outside the pages, for what is never looked up from a value's address.
    void* StoreRaw(size_t size);
    // How far the reader has read, which sizes the next pages by what the text read so far took.
    void NoteRead(size_t offset) { read_ = offset; }

    void Retain() { ++live_; }
    // Gives one count back; the last frees the arena.
    static void Return(JsonArena* arena) {
        if (--arena->live_ == 0) Free(arena);
    }
    // Gives back a count that one of the document's own members held; never the last one, since
    // whoever edits the member holds another.
    void Drop() { --live_; }

    // The document's text (the reader's copy, with kNullText and a closing quote after it).
    const char* Text() const { return text_; }
    char* MutableText() { return text_; }
    size_t TextSize() const { return textSize_; }
    // The text of a Number or String slot.
    std::string_view TextOf(JsonSlot slot) const { return {text_ + slot.TextOffset(), slot.TextSize()}; }
    std::string_view TextOfString(JsonSlot slot) const { return {text_ + slot.TextOffset(), slot.StringSize()}; }
    JsonSlot& Root() { return *root_; }
    // The node that takes `slot`'s place in the document once it is edited, its body holding the
    // slot's value and its flags the slot's; the arena keeps it. `slot` must not be null.
    JsonNode* Edit(JsonSlot& slot);

private:
    // A chunk of whole pages, aligned to a page; its first page's second word links the next.
    struct Chunk {
        JsonArena* document;
        Chunk* next;
    };
    struct RawBlock {
        RawBlock* next;
    };

    JsonArena(std::string_view text, Chunk* first, size_t pages);
    ~JsonArena();
    static void Free(JsonArena* arena);
    static Chunk* NewChunk(size_t pages);
    void* StoreOnNextPage(size_t size);
    // Makes `page` one of the document's pages.
    void OpenPage(char* page) {
        *reinterpret_cast<JsonArena**>(page) = this;
        cursor_ = page + sizeof(JsonArena*);
        pageEnd_ = page + kPageSize;
    }
    // The pages of the next chunk, by what the values so far took of the text read so far.
    size_t NextChunkPages() const;

    uint32_t live_ = 0;
    JsonSlot* root_;
    char* text_;
    size_t textSize_;
    bool ownText_ = false;
    size_t read_ = 0;
    // Bytes of the chunks so far, and how many of them the values took.
    size_t chunkBytes_ = 0;
    char* cursor_ = nullptr;
    char* pageEnd_ = nullptr;
    char* chunkEnd_ = nullptr;
    Chunk* chunks_;
    RawBlock* raw_ = nullptr;
    std::vector<JsonNode*> edited_;
};
