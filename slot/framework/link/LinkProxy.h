#pragma once

#include "slot/framework/bases/IProxy.h"
#include "slot/framework/link/LinkRespinGameResult.h"

#include <cstdint>
#include <optional>

namespace Korvane::Slot {

// The hold-and-spin feature's model, as far as the jackpot meters and the grand-win board read it.
class LinkProxy : public IProxy {
public:
    int32_t currentTakeWinType = 0;  // the jackpot code whose pool restarts next
    std::optional<LinkRespinGameResult> linkResult;  // of the spin in view

    // The win of the last grand cell, respin by respin and cell by cell; 0 without one.
    int64_t GetGrandWin() const;
};

}  // namespace Korvane::Slot
