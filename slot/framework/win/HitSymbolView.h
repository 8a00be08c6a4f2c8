#pragma once

#include "slot/framework/reels/SymbolView.h"

#include <cstdint>

namespace Korvane::Slot {

// A landing animation over the reels, pooled by the landing view.
class HitSymbolView : public SymbolView {
public:
    int32_t extraID = 0;  // the reel whose per-reel clips the view uses; -1 when it follows another's frame

    HitSymbolView() = default;
    HitSymbolView(const HitSymbolView&) = default;
};

}  // namespace Korvane::Slot
