/*
 * Lays out a parsed container as one arena block: the header, then the value slots, then an
 * object's keys, where Values() and Keys() look for them.
 */
#include "net/JsonParsedContainer.h"

#include "net/JsonArena.h"

#include <cstring>
#include <new>
#include <type_traits>

// The slots start right after the header without padding, so its size must be a multiple of their
// alignment.
static_assert(std::is_trivially_destructible_v<JsonParsedContainer::Slot> &&
              sizeof(JsonParsedContainer) % alignof(JsonParsedContainer::Slot) == 0);

const JsonParsedContainer* JsonParsedContainer::Make(JsonArena& arena, bool isArray, std::span<const Slot> values,
                                                     std::span<const Text> keys) {
    const size_t count = values.size();
    const size_t keyCount = isArray ? 0 : count;
    void* block = arena.Store(sizeof(JsonParsedContainer) + count * sizeof(Slot) + keyCount * sizeof(Text));
    auto* container = new (block) JsonParsedContainer(static_cast<uint32_t>(count), isArray);
    // An empty span may carry a null pointer, which memcpy must not be given even for zero bytes.
    if (count) std::memcpy(const_cast<Slot*>(container->Values()), values.data(), count * sizeof(Slot));
    if (keyCount) std::memcpy(const_cast<Text*>(container->Keys()), keys.data(), keyCount * sizeof(Text));
    return container;
}
