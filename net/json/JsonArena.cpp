#include "net/json/JsonArena.h"

#include "net/json/JsonNode.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>

namespace {
constexpr size_t kChunkMin = 256;
constexpr size_t kLaterChunkMin = size_t{1} << 10;
constexpr size_t kFirstChunkMax = size_t{8} << 20;
constexpr size_t kChunkMax = size_t{2} << 20;
}  // namespace

// A reply's values, keys and members take about twice its text, so the first chunk is that large;
// later ones are a quarter of the text, so that the unused end of the last one stays small beside
// the document.
JsonArena::JsonArena(std::string_view text)
    : textSize_(text.size()),
      nextChunk_(std::clamp<size_t>(text.size() * 2 + 64, kChunkMin, kFirstChunkMax)),
      laterChunks_(std::clamp<size_t>(text.size() / 4, kLaterChunkMin, kChunkMax)) {
    if (text.size() + kNullText.size() >= JsonSlot::kTextLimit) throw std::length_error("Json text of 1 GiB or more");
    text_ = new char[text.size() + kNullText.size()];
    std::memcpy(text_, text.data(), text.size());
    std::memcpy(text_ + text.size(), kNullText.data(), kNullText.size());
}

JsonArena::~JsonArena() {
    for (JsonNode* node : edited_) node->body.Clear(this);
    for (JsonNode* node : edited_) delete node;
    while (chunks_) {
        Chunk* next = chunks_->next;
        ::operator delete(chunks_);
        chunks_ = next;
    }
    delete[] text_;
}

void* JsonArena::Store(size_t size) {
    size = (size + 7) & ~size_t{7};
    if (static_cast<size_t>(limit_ - cursor_) >= size) {
        void* block = cursor_;
        cursor_ += size;
        return block;
    }
    if (size > nextChunk_) {
        // A large block gets a chunk of its own, so the current chunk's room is not lost.
        auto* own = static_cast<Chunk*>(::operator new(sizeof(Chunk) + size));
        own->next = chunks_;
        chunks_ = own;
        return own + 1;
    }
    const size_t bytes = std::max(size, nextChunk_);
    nextChunk_ = laterChunks_;
    auto* chunk = static_cast<Chunk*>(::operator new(sizeof(Chunk) + bytes));
    chunk->next = chunks_;
    chunks_ = chunk;
    cursor_ = reinterpret_cast<char*>(chunk + 1);
    limit_ = cursor_ + bytes;
    void* block = cursor_;
    cursor_ += size;
    return block;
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
    slot = JsonSlot::Edited(node.get());
    return node.release();
}
