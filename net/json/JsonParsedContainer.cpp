/*
 * Lays out parsed objects and arrays in the document arena and finds their members. Both Make
 * overloads get storage from Place, which fixes where keys, header and values lie, and then
 * construct the members in it. Find handles small objects inline and passes the rest to FindApart,
 * which reads an array position, searches linearly or probes a hash index. MakeIndex builds that
 * index at the first search that needs it. Keys are stored as offsets, so searches must be given
 * the text those offsets refer to.
 */
#include "net/json/JsonParsedContainer.h"

#include "net/json/JsonArena.h"
#include "net/json/JsonNode.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <new>
#include <stdexcept>
#include <type_traits>

namespace {
// MakeIndex and FindApart must hash alike, or stored keys would not be found.
size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }

}  // namespace

static_assert(std::is_trivially_copyable_v<JsonSlot> && sizeof(JsonSlot) == 8);
// Cells() starts right after the header, so the header's size decides where the values lie.
static_assert(sizeof(JsonParsedContainer) == 8 && alignof(JsonParsedContainer) <= JsonSlot::kPointerAlignment);
// A member's value in place is its slot word alone: the arena frees members without their
// destructor, as a value in place holds no count to give back.
static_assert(sizeof(Json) == sizeof(JsonSlot) && alignof(Json) <= JsonSlot::kPointerAlignment &&
              std::is_trivially_copyable_v<JsonSlot>);
// Keys() steps back from the container by whole keys, and this size keeps the header behind them
// on an 8-byte boundary.
static_assert(sizeof(JsonParsedContainer::Key) == 8);

namespace {
constexpr size_t kWordsPerPage = JsonArena::kPageSize / sizeof(Json);
}  // namespace

// In a page the order is index pointer (above 16 keys), keys, header, values. An object of 20
// members takes 8 + 160 bytes before the header, with 8-byte pointers, and 8 + 160 from it on.
[[gnu::always_inline]] inline JsonParsedContainer* JsonParsedContainer::Place(JsonArena& arena, bool isArray,
                                                                              size_t count, Key*& kept) {
    const size_t keyCount = isArray ? 0 : count;
    const size_t indexRoom = keyCount > kLinearLimit ? sizeof(uint32_t*) : 0;
    const size_t keyBytes = indexRoom + keyCount * sizeof(Key);
    const size_t valueBytes = sizeof(JsonParsedContainer) + count * sizeof(Json);
    JsonParsedContainer* container;
    if (keyBytes + valueBytes <= JsonArena::kBlockLimit) {
        // The index room and the keys come first, so that a search reads the keys beside the count.
        char* at = static_cast<char*>(arena.Store(keyBytes + valueBytes));
        container = new (at + keyBytes)
            JsonParsedContainer(static_cast<uint32_t>(count), isArray ? Layout::Array : Layout::Object);
        kept = reinterpret_cast<Key*>(at + indexRoom);
    } else {
        // Too large for a page: a chunk of its own, and an object's keys apart.
        const size_t before = keyCount ? sizeof(Key*) : 0;
        char* at = static_cast<char*>(arena.StoreLarge(before + valueBytes)) + before;
        container = new (at)
            JsonParsedContainer(static_cast<uint32_t>(count), isArray ? Layout::Array : Layout::ObjectKeysApart);
        kept = keyCount ? reinterpret_cast<Key*>(static_cast<char*>(arena.StoreRaw(keyBytes)) + indexRoom) : nullptr;
        // Keys() reads this address from the word just before the container.
        if (kept) *reinterpret_cast<Key**>(at - before) = kept;
    }
    // Index() goes through Keys(), so with keys apart their address must already be stored. Null
    // marks an index not made yet.
    if (indexRoom) container->Index() = nullptr;
    return container;
}

JsonParsedContainer* JsonParsedContainer::Make(JsonArena& arena, bool isArray, std::span<const JsonSlot> values,
                                               std::span<const Key> keys) {
    const size_t count = values.size();
    Key* kept = nullptr;
    JsonParsedContainer* container = Place(arena, isArray, count, kept);
    auto* cells = const_cast<Json*>(container->Cells());
    for (size_t i = 0; i < count; ++i) new (cells + i) Json(values[i]);
    // The test matters for more than speed: for an array in a page `kept` is the address of the
    // container itself, and writing keys there would overwrite it.
    if (!isArray) {
        for (size_t k = 0; k < count; ++k) new (kept + k) Key(keys[k]);
    }
    return container;
}

JsonParsedContainer* JsonParsedContainer::Make(JsonArena& arena, bool isArray, std::span<const Piece> pieces) {
    // The total is needed first, since all the pieces go into one container whose place is chosen
    // by its size.
    size_t count = 0;
    for (const Piece& piece : pieces) count += piece.values.size();
    Key* kept = nullptr;
    JsonParsedContainer* container = Place(arena, isArray, count, kept);
    auto* cells = const_cast<Json*>(container->Cells());
    for (const Piece& piece : pieces) {
        for (const JsonSlot& value : piece.values) new (cells++) Json(value);
        if (!isArray) {
            for (const Key& key : piece.keys) new (kept++) Key(key);
        }
    }
    return container;
}

uint32_t JsonParsedContainer::FindApart(std::string_view key, const char* text) {
    if (IsArray()) {
        // An array's keys are its positions in plain decimal.
        if (key.empty() || key.size() > 10 || (key.front() == '0' && key.size() > 1)) return count_;
        // Ten digits can exceed 32 bits, as "9999999999" does, so the position is gathered in 64
        // bits and compared with the count afterwards.
        uint64_t position = 0;
        for (char c : key) {
            if (c < '0' || c > '9') return count_;
            position = position * 10 + static_cast<uint64_t>(c - '0');
        }
        return position < count_ ? static_cast<uint32_t>(position) : count_;
    }
    const Key* keys = Keys();
    // Find sends an object this small here only when its keys lie apart.
    if (count_ <= kLinearLimit) return FindAmong(keys, key, text);
    // The first search of a large object therefore writes to the container and its arena.
    if (!Index()) MakeIndex(text);
    const uint32_t* index = Index();
    const size_t mask = index[0] - 1;
    // Linear probing: a collision moves on to the next slot, wrapping by the mask. At least half
    // the slots are free, so a missing key reaches an empty one and the loop ends.
    for (size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
        const uint32_t slot = index[1 + i];
        if (slot == 0) return count_;
        if (keys[slot - 1].View(text) == key) return slot - 1;
    }
}

void JsonParsedContainer::MakeIndex(const char* text) {
    // The container keeps no pointer to its arena, which is looked up from the container's own
    // address.
    JsonArena& arena = *JsonArena::Of(this);
    // A power of two at least twice the count, as the mask requires: 20 keys give 40, rounded up
    // to 64 slots.
    const uint32_t slots = std::bit_ceil(2 * count_);
    auto* index = static_cast<uint32_t*>(arena.StoreRaw(sizeof(uint32_t) * (1 + size_t{slots})));
    index[0] = slots;
    // Zero means a free slot, which is why key numbers are stored plus one.
    std::memset(index + 1, 0, sizeof(uint32_t) * slots);
    const Key* keys = Keys();
    const size_t mask = slots - 1;
    for (uint32_t k = 0; k < count_; ++k) {
        // Keys are not compared while inserting, because duplicates were merged before.
        size_t i = Hash(keys[k].View(text)) & mask;
        while (index[1 + i] != 0) i = (i + 1) & mask;
        index[1 + i] = k + 1;
    }
    // Set last, so that an allocation that throws leaves the pointer null and a later search
    // starts over.
    Index() = index;
}
