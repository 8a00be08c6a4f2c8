#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/win/IWinCreditPanel.h"

#include <cstdint>

namespace Korvane::Slot {

// One tier panel of the big-win presentation, with the amount it counts to.
class WinAnimationView : public SymbolView, public IWinCreditPanel {
public:
    engine::Ref<engine::Text> numWin;  // may be unset

    WinAnimationView() = default;
    WinAnimationView(const WinAnimationView&) = default;

    // Also shows 0.
    void SetCredit(int64_t value) override;
};

}  // namespace Korvane::Slot
