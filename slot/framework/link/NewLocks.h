#pragma once

#include "slot/framework/link/LinkRespinGameResult.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace Korvane::Slot {

// Calls visit(reel, row) for every cell of `state` holding `code` that the previous round's state
// did not hold it in, reel by reel, row by row; without a previous state every such cell is new.
template <class Visit>
void ForEachNewLock(const LinkRespinGameResult::Grid& state, const std::optional<LinkRespinGameResult::Grid>& previous,
                    int32_t code, Visit&& visit) {
    for (size_t reel = 0; reel < state.size(); ++reel)
        for (size_t row = 0; row < state[reel].size(); ++row) {
            if (state[reel][row] != code) continue;
            const bool before =
                previous && reel < previous->size() && row < (*previous)[reel].size() && (*previous)[reel][row] == code;
            if (!before) visit(reel, row);
        }
}

}  // namespace Korvane::Slot
