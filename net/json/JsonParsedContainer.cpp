#include "net/json/JsonParsedContainer.h"

#include "net/json/JsonArena.h"
#include "net/json/JsonNode.h"

#include <bit>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>

namespace {
// Up to this many keys a linear search beats hashing.
constexpr uint32_t kLinearLimit = 16;

size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }
}  // namespace

static_assert(std::is_trivially_copyable_v<JsonNode> && sizeof(JsonParsedContainer) % alignof(JsonNode) == 0);

JsonParsedContainer* JsonParsedContainer::Make(JsonArena& arena, bool isArray, std::span<const JsonNode> values,
                                               std::span<const Text> keys) {
    const size_t count = values.size();
    const size_t keyCount = isArray ? 0 : count;
    void* block = arena.Store(sizeof(JsonParsedContainer) + count * sizeof(JsonNode) + keyCount * sizeof(Text));
    auto* container = new (block) JsonParsedContainer(static_cast<uint32_t>(count), isArray);
    if (count) std::memcpy(static_cast<void*>(container->Values()), values.data(), count * sizeof(JsonNode));
    if (keyCount) std::memcpy(const_cast<Text*>(container->Keys()), keys.data(), keyCount * sizeof(Text));
    return container;
}

const JsonParsedContainer::Text* JsonParsedContainer::Keys() const {
    return isArray_ ? nullptr : reinterpret_cast<const Text*>(Values() + count_);
}

uint32_t JsonParsedContainer::Find(std::string_view key, JsonArena& arena) {
    const Text* keys = Keys();
    if (count_ <= kLinearLimit) {
        for (uint32_t i = 0; i < count_; ++i) {
            if (keys[i].View() == key) return i;
        }
        return count_;
    }
    if (!index_) MakeIndex(arena);
    const size_t mask = indexSize_ - 1;
    for (size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
        const uint32_t slot = index_[i];
        if (slot == 0) return count_;
        if (keys[slot - 1].View() == key) return slot - 1;
    }
}

void JsonParsedContainer::MakeIndex(JsonArena& arena) {
    indexSize_ = std::bit_ceil(2 * count_);
    index_ = static_cast<uint32_t*>(arena.Store(sizeof(uint32_t) * indexSize_));
    std::memset(index_, 0, sizeof(uint32_t) * indexSize_);
    const Text* keys = Keys();
    const size_t mask = indexSize_ - 1;
    for (uint32_t k = 0; k < count_; ++k) {
        size_t i = Hash(keys[k].View()) & mask;
        while (index_[i] != 0) i = (i + 1) & mask;
        index_[i] = k + 1;
    }
}
