#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Korvane::Slot {

// Per-column and per-cell arrays of the reels come from designer data and server results that may
// be shorter than the reels; every read goes through these.
inline size_t Index(int32_t index) { return static_cast<size_t>(index); }

template <class T>
bool InRange(const std::vector<T>& list, int32_t index) {
    return index >= 0 && Index(index) < list.size();
}

}  // namespace Korvane::Slot
