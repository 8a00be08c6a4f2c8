#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/reels/IndexRange.h"

#include <cstdint>
#include <vector>

namespace Korvane::Slot::Drosmere {

// The element at index of a list of scene handles, or null when the index is outside it.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int32_t index) {
    return InRange(list, index) ? list[Index(index)].Get() : nullptr;
}

}  // namespace Korvane::Slot::Drosmere
