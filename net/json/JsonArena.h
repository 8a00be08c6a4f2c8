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
// The values lie in pages of kPageSize bytes, aligned to it, each beginning with the address of
// the document's text (marked, see kPageMark) and the document's own: a value in place (a member,
// the root) finds its text and its document from its own address, so it needs no word of its own
// for them. A block never crosses from one page into the next, but for the members of a large
// object or array: those lie in a chunk of their own, aligned to its size and beginning with the
// same words, which a value in it finds past its own page's first word.
class JsonArena {
public:
    // The text and what follows it in the copy: the one text a token can have that is not in the
    // document (a missing element reads as it).
    static constexpr std::string_view kNullText = "null";
    static constexpr size_t kPageSize = 4096;
    // What a block within one page can take: all but the page's first words, and on a chunk's
    // first page the chunk's other words.
    static constexpr size_t kBlockLimit = kPageSize - 4 * sizeof(void*);

    // A document for `text`, which it copies; throws std::length_error when the text is as long as
    // JsonSlot::kTextLimit (1 GiB) or longer, past what a slot reaches.
    static JsonArena* Make(std::string_view text);
    JsonArena(const JsonArena&) = delete;
    JsonArena& operator=(const JsonArena&) = delete;

    // The text, and the document, of a value in place: any address within one of its pages.
    [[gnu::always_inline]] static const char* TextAt(const void* inPage) {
        return reinterpret_cast<const char*>(PageAt(inPage)[0] & ~kPageMark);
    }
    [[gnu::always_inline]] static JsonArena* Of(const void* inPage) {
        return reinterpret_cast<JsonArena*>(PageAt(inPage)[1]);
    }
    // Both at once, from one look at the page.
    struct Place {
        const char* text;
        JsonArena* document;
    };
    [[gnu::always_inline]] static Place PlaceOf(const void* inPage) {
        const uint64_t* page = PageAt(inPage);
        return {reinterpret_cast<const char*>(page[0] & ~kPageMark), reinterpret_cast<JsonArena*>(page[1])};
    }
    // The text of a Number or String slot at `at`.
    static std::string_view TextOf(const JsonSlot* at) { return {TextAt(at) + at->TextOffset(), at->TextSize()}; }
    static std::string_view TextOfString(const JsonSlot* at) {
        return {TextAt(at) + at->TextOffset(), at->StringSize()};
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
    // A block of `size` bytes (8-aligned) in a chunk of its own, for one too large for a page.
    void* StoreLarge(size_t size);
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
    JsonSlot& Root() { return *root_; }
    // The node that takes `slot`'s place in the document once it is edited, its body holding the
    // slot's value and its flags the slot's; the arena keeps it. `slot` must not be null.
    JsonNode* Edit(JsonSlot& slot);

private:
    // A chunk of whole pages, aligned to a page, or a large block's, aligned to its size: its first
    // words are its first page's, then the next chunk and how it was allocated.
    struct Chunk {
        uint64_t text;
        uint64_t document;
        Chunk* next;
        // The alignment it was allocated with as a power of two, or 0 for a chunk of pages cut
        // from a plain block `padding` bytes before it; and its pages.
        uint16_t alignmentLog2;
        uint16_t padding;
        uint32_t pages;
    };
    struct RawBlock {
        RawBlock* next;
    };

    JsonArena(std::string_view text, Chunk* first, size_t pages);
    ~JsonArena();
    static void Free(JsonArena* arena);
    // A chunk of at least `bytes`, which it sets to the chunk's size.
    static Chunk* NewChunk(size_t& bytes, size_t alignment);
    void* StoreOnNextPage(size_t size);
    // Set on the word a page of a document begins with: a pattern no value in place has (only a
    // handle's word has the Refer tag) and no chunk's or block's address has.
    static constexpr uint64_t kPageMark = (uint64_t{1} << 63) | 7;
    // The first words of the page (or large block's chunk) `at` lies in: the marked text, the document.
    [[gnu::always_inline]] static const uint64_t* PageAt(const void* at) {
        const auto* page = reinterpret_cast<const uint64_t*>(reinterpret_cast<uintptr_t>(at) & ~(kPageSize - 1));
        if ((page[0] & kPageMark) != kPageMark) [[unlikely]]
            page = LargeChunkAt(at);
        return page;
    }
    // The chunk of a large block that `at` lies in, past the chunk's first page: its alignment, its
    // size's, is the first coarser one whose word is marked, since every word of the chunk at a
    // page's alignment but its first is a value in place.
    [[gnu::cold]] static const uint64_t* LargeChunkAt(const void* at);
    void MarkPage(char* page) const {
        auto* words = reinterpret_cast<uint64_t*>(page);
        words[0] = reinterpret_cast<uint64_t>(text_) | kPageMark;
        words[1] = reinterpret_cast<uint64_t>(this);
    }
    // Makes `page` one of the document's pages.
    void OpenPage(char* page) {
        MarkPage(page);
        cursor_ = page + 2 * sizeof(uint64_t);
        pageEnd_ = page + kPageSize;
    }
    // The pages of the next chunk, by what the values so far took of the text read so far.
    size_t NextChunkPages() const;

    uint32_t live_ = 0;
    JsonSlot* root_;
    char* text_;
    size_t textSize_;
    bool ownText_ = false;
    // The bytes of the block the copy lies in, when it is a block of its own.
    size_t textRoom_ = 0;
    size_t read_ = 0;
    // Bytes of the chunks so far.
    size_t chunkBytes_ = 0;
    char* cursor_ = nullptr;
    char* pageEnd_ = nullptr;
    char* chunkEnd_ = nullptr;
    Chunk* chunks_;
    RawBlock* raw_ = nullptr;
    std::vector<JsonNode*> edited_;
};
