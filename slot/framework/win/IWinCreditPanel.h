#pragma once

#include <cstdint>

namespace Korvane::Slot {

// What the big-win presentation needs of a tier panel beyond a symbol's show, hide and animation
// states: the amount it shows. The win display's tier panel implements it.
class IWinCreditPanel {
public:
    virtual ~IWinCreditPanel() = default;
    virtual void SetCredit(int64_t value) = 0;
};

}  // namespace Korvane::Slot
