#include "net/json/JsonArena.h"

#include "net/json/JsonNode.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {
// The copy of a text up to this long lies in the first page, beside the document itself.
constexpr size_t kTextInPage = 1024;
// A chunk past the first is at most this many pages (8 MiB).
constexpr size_t kChunkPagesMax = size_t{2} << 10;
// What the first chunk takes for values at most: a longer text's first part, which tells what the
// rest is likely to take (NextChunkPages). Sized for the whole text instead, the first chunk of a
// document whose values are one large array lay unused beside the array's chunk.
constexpr size_t kFirstChunkValues = size_t{64} << 10;
// A chunk of pages this large or larger is cut from a plain block (NewChunk).
constexpr size_t kPlainChunkMin = size_t{64} << 10;
// What follows a text in its copy: kNullText, and a closing quote that ends every run the reader
// scans for, so that it looks for the text's end only where a run stops.
constexpr std::string_view kAfterText = "null\"";
// A document's blocks of this size or more (its text's copy, its chunks of pages) outlive it, kept
// for the next large document the thread parses: the allocator took such blocks from memory it
// mapped afresh for each document (a text of 32 MiB or more, the chunks of a document past what a
// thread's heap holds), and every parse paid for each of their pages again (about 17,000 page
// faults a parse of 37 MB).
constexpr size_t kKeptBlockMin = size_t{1} << 20;
// What a thread keeps at most.
constexpr size_t kKeptMax = size_t{256} << 20;
// A document whose text is this many times shorter than what is kept would take little of it:
// its parse gives it all back.
constexpr size_t kKeptPerText = 8;

// The blocks a thread keeps. It has no destructor, so that it outlives every other object of its
// thread: a document that one of them lets go of as the thread ends finds it closed, and frees
// its blocks; what it keeps by then goes as the thread ends (KeptBlocksEnd).
class KeptBlocks {
public:
    // A block of at least `bytes`: for a large one the smallest kept one that holds it, else a new
    // one; `size` is what it holds.
    char* Take(size_t bytes, size_t& size) {
        size_t best = count_;
        for (size_t i = 0; bytes >= kKeptBlockMin && i < count_; ++i) {
            if (blocks_[i].size >= bytes && (best == count_ || blocks_[i].size < blocks_[best].size)) best = i;
        }
        if (best == count_) {
            size = bytes;
            return static_cast<char*>(::operator new(bytes));
        }
        const Block block = blocks_[best];
        blocks_[best] = blocks_[--count_];
        total_ -= block.size;
        size = block.size;
        return block.data;
    }
    // Keeps a large block Take gave, of `size` bytes; frees a small one, or one past what a thread
    // keeps.
    inline void Keep(char* data, size_t size);
    // Gives every block back before the parse of a text far shorter than what is kept.
    void Fit(size_t textSize) {
        if (total_ / kKeptPerText > textSize) Release();
    }
    void Release() {
        for (size_t i = 0; i < count_; ++i) ::operator delete(blocks_[i].data);
        count_ = 0;
        total_ = 0;
    }
    void Close() {
        Release();
        closed_ = true;
    }

private:
    struct Block {
        char* data;
        size_t size;
    };
    // Blocks of a document of 50 MB: its text's copy and a chunk of pages for each 8 MiB of values.
    static constexpr size_t kBlocksMax = 32;
    Block blocks_[kBlocksMax];
    size_t count_ = 0;
    size_t total_ = 0;
    bool closed_ = false;
};
thread_local KeptBlocks kept;
// Gives back what its thread keeps as the thread ends; made as the thread keeps its first block.
struct KeptBlocksEnd {
    ~KeptBlocksEnd() { kept.Close(); }
};
thread_local KeptBlocksEnd keptEnd;

void KeptBlocks::Keep(char* data, size_t size) {
    if (size < kKeptBlockMin || closed_ || count_ == kBlocksMax || total_ + size > kKeptMax) {
        ::operator delete(data);
        return;
    }
    if (count_ == 0) (void)&keptEnd;  // its first use in the thread makes it
    blocks_[count_++] = {data, size};
    total_ += size;
}
}  // namespace

static_assert(JsonArena::kNullText == kAfterText.substr(0, 4));

JsonArena* JsonArena::Make(std::string_view text) {
    // The document, its root and a short text's copy lie in its first page.
    static_assert(sizeof(Chunk) + sizeof(JsonArena) + sizeof(JsonSlot) + kTextInPage + 8 <= kPageSize &&
                  alignof(JsonArena) <= alignof(Chunk));
    static_assert(kBlockLimit == kPageSize - sizeof(Chunk), "a chunk's words take a block's room on its first page");
    if (text.size() + kAfterText.size() >= JsonSlot::kTextLimit) throw std::length_error("Json text of 1 GiB or more");
    kept.Fit(text.size());
    // A reply's values, keys and members take up to about twice its text; the first chunk takes
    // the first part of that (beside the document itself, and a short text's copy), and later ones
    // what the values so far make likely (NextChunkPages).
    const size_t copy = text.size() + kAfterText.size();
    const size_t firstBytes = sizeof(Chunk) + sizeof(JsonArena) + sizeof(JsonSlot) + (copy <= kTextInPage ? copy : 0) +
                              std::min(text.size() + text.size() / 4, kFirstChunkValues);
    size_t firstSize = (firstBytes + kPageSize - 1) / kPageSize * kPageSize;
    Chunk* first = NewChunk(firstSize, kPageSize);
    // The document lies in its own first page, after the chunk's words.
    return new (first + 1) JsonArena(text, first, firstSize / kPageSize);
}

JsonArena::JsonArena(std::string_view text, Chunk* first, size_t pages)
    : textSize_(text.size()), chunkBytes_(pages * kPageSize), chunks_(first) {
    first->next = nullptr;
    char* page = reinterpret_cast<char*>(first);
    cursor_ = reinterpret_cast<char*>(this + 1);
    pageEnd_ = page + kPageSize;
    chunkEnd_ = page + chunkBytes_;
    root_ = static_cast<JsonSlot*>(Store(sizeof(JsonSlot)));
    *root_ = JsonSlot::Literal(JsonSlot::Kind::Null);
    const size_t copySize = text.size() + kAfterText.size();
    if (copySize <= kTextInPage) {
        text_ = static_cast<char*>(Store(copySize));
    } else {
        ownText_ = true;
        text_ = kept.Take(copySize, textRoom_);
    }
    std::memcpy(text_, text.data(), text.size());
    std::memcpy(text_ + text.size(), kAfterText.data(), kAfterText.size());
    MarkPage(reinterpret_cast<char*>(first));
}

JsonArena::~JsonArena() {
    for (JsonNode* node : edited_) node->body.Clear(this);
    for (JsonNode* node : edited_) delete node;
    if (ownText_) kept.Keep(text_, textRoom_);
    while (raw_) {
        RawBlock* next = raw_->next;
        ::operator delete(raw_);
        raw_ = next;
    }
}

void JsonArena::Free(JsonArena* arena) {
    Chunk* chunk = arena->chunks_;
    arena->~JsonArena();  // it lies in its first chunk, the last of the list
    while (chunk) {
        Chunk* next = chunk->next;
        if (chunk->alignmentLog2) {
            ::operator delete(chunk, std::align_val_t{size_t{1} << chunk->alignmentLog2});
        } else {
            char* block = reinterpret_cast<char*>(chunk) - chunk->padding;
            size_t size;
            std::memcpy(&size, block, sizeof size);
            kept.Keep(block, size);
        }
        chunk = next;
    }
}

JsonArena::Chunk* JsonArena::NewChunk(size_t& bytes, size_t alignment) {
    if (alignment == kPageSize && bytes >= kPlainChunkMin) {
        // Cut from a plain block a page longer: freed, it is the block the next document of the
        // same size asks for. An aligned one leaves the rest of what it was cut from beside it,
        // which a small block freed into the allocator's own lists can hold apart from the free
        // memory around it, so that the next document's chunk no longer fits there. A kept block
        // may hold more pages than asked for, which the chunk takes.
        size_t size = 0;
        char* block = kept.Take(bytes + kPageSize, size);
        // The block's size lies at its start, before the chunk's first page.
        char* page = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(block) + sizeof(size_t) + kPageSize - 1) &
                                             ~(kPageSize - 1));
        std::memcpy(block, &size, sizeof size);
        auto* chunk = reinterpret_cast<Chunk*>(page);
        chunk->alignmentLog2 = 0;
        chunk->padding = static_cast<uint16_t>(page - block);
        chunk->pages = static_cast<uint32_t>((size - chunk->padding) / kPageSize);
        bytes = size_t{chunk->pages} * kPageSize;
        return chunk;
    }
    auto* chunk = static_cast<Chunk*>(::operator new(bytes, std::align_val_t{alignment}));
    chunk->alignmentLog2 = static_cast<uint16_t>(std::countr_zero(alignment));
    chunk->pages = static_cast<uint32_t>(bytes / kPageSize);
    return chunk;
}

const uint64_t* JsonArena::LargeChunkAt(const void* at) {
    const auto address = reinterpret_cast<uintptr_t>(at);
    for (uintptr_t alignment = 2 * kPageSize;; alignment *= 2) {
        const auto* words = reinterpret_cast<const uint64_t*>(address & ~(alignment - 1));
        if ((words[0] & kPageMark) == kPageMark) return words;
    }
}

size_t JsonArena::NextChunkPages() const {
    // What the values took per byte of text read so far, for the text still to read, and a tenth
    // more; at least a page, at most kChunkPagesMax.
    const size_t used = chunkBytes_ - static_cast<size_t>(chunkEnd_ - cursor_);
    const size_t left = textSize_ > read_ ? textSize_ - read_ : 0;
    const double perByte = read_ ? static_cast<double>(used) / static_cast<double>(read_) : 2.0;
    const double wanted = perByte * static_cast<double>(left) * 1.1;
    const size_t pages = static_cast<size_t>(wanted / kPageSize) + 1;
    return std::clamp<size_t>(pages, 1, kChunkPagesMax);
}

void* JsonArena::StoreOnNextPage(size_t size) {
    if (pageEnd_ == chunkEnd_) {
        size_t bytes = NextChunkPages() * kPageSize;
        Chunk* chunk = NewChunk(bytes, kPageSize);
        chunk->next = chunks_;
        chunks_ = chunk;
        chunkBytes_ += bytes;
        char* page = reinterpret_cast<char*>(chunk);
        OpenPage(page);
        cursor_ = reinterpret_cast<char*>(chunk + 1);
        chunkEnd_ = page + bytes;
    } else {
        OpenPage(pageEnd_);
    }
    void* block = cursor_;
    cursor_ += size;
    return block;
}

void* JsonArena::StoreLarge(size_t size) {
    // Aligned to its size, so that each value in it finds the chunk's first word (LargeChunkWord).
    size_t bytes = sizeof(Chunk) + size;
    const size_t alignment = std::max(kPageSize, std::bit_ceil(bytes));
    Chunk* chunk = NewChunk(bytes, alignment);
    MarkPage(reinterpret_cast<char*>(chunk));
    chunk->next = chunks_->next;  // behind the chunk the values go on in
    chunks_->next = chunk;
    chunkBytes_ += bytes;
    return chunk + 1;
}

void* JsonArena::StoreRaw(size_t size) {
    auto* block = static_cast<RawBlock*>(::operator new(sizeof(RawBlock) + size));
    block->next = raw_;
    raw_ = block;
    return block + 1;
}

JsonNode* JsonArena::Edit(JsonSlot& slot) {
    edited_.reserve(edited_.size() + 1);
    auto node = std::make_unique<JsonNode>();
    node->kind = JsonNode::Kind::Edited;
    node->arena = this;
    node->forceNumber = slot.ForceNumber();
    node->isArray = slot.IsArray();
    node->isObject = slot.IsObject();
    switch (slot.kind()) {
        case JsonSlot::Kind::True: node->body.MutableValue() = true; break;
        case JsonSlot::Kind::False: node->body.MutableValue() = false; break;
        case JsonSlot::Kind::Number:
        case JsonSlot::Kind::String: node->body.MutableValue().emplace<std::string>(TextOf(slot)); break;
        case JsonSlot::Kind::Array:
        case JsonSlot::Kind::Object:
            if (slot.Container()) node->body.TakeParsed(slot.Container());
            break;
        case JsonSlot::Kind::Null:
        case JsonSlot::Kind::Edited: break;
    }
    edited_.push_back(node.get());
    slot = JsonSlot::EditedInPlace(node.get());
    return node.release();
}
