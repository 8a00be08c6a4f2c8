#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

// dynamic_cast<To*>(from) for paths that run every frame. Within one most-derived type the To
// subobject sits at a fixed distance from the From subobject (From must be an unambiguous base),
// so the real cast runs once per type and its result is reused. A failed cross-cast is the costly
// case: it compares type names before giving up. The table is per thread and keeps the first 256
// types it sees; a type beyond those always takes the real cast.
template <class To, class From>
To* CachedCast(From* from) {
    static_assert(std::is_const_v<To> || !std::is_const_v<From>, "CachedCast keeps constness");
    if (!from) return nullptr;
    constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
    constexpr size_t kSlots = 256;
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = kNone;
    };
    thread_local Slot slots[kSlots];
    const std::type_info* type = &typeid(*from);
    const char* base = reinterpret_cast<const char*>(from);
    size_t at = (reinterpret_cast<uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 56;
    for (size_t probe = 0; probe < kSlots; ++probe, at = (at + 1) % kSlots) {
        Slot& slot = slots[at];
        if (slot.type == type) {
            if (slot.offset == kNone) return nullptr;
            return reinterpret_cast<To*>(const_cast<char*>(base + slot.offset));
        }
        if (slot.type) continue;
        To* to = dynamic_cast<To*>(from);
        slot.type = type;
        slot.offset = to ? reinterpret_cast<const char*>(to) - base : kNone;
        return to;
    }
    return dynamic_cast<To*>(from);
}

}  // namespace engine
