#pragma once

#include "engine/ui/UIEvent.h"
#include "slot/framework/reels/SymbolView.h"

#include <cstdint>
#include <vector>

namespace Korvane::Slot {

// A symbol drawn by a frame sequence, whose key frames call scene events by number.
class SequenceView : public SymbolView {
public:
    std::vector<engine::Event<>> FrameEvent;

    SequenceView() = default;
    SequenceView(const SequenceView&) = default;

    // A number outside FrameEvent does nothing.
    void CallFrameEvent(int32_t number);
};

}  // namespace Korvane::Slot
