/*
 * Checks a key frame's number against FrameEvent and fires the event at that place.
 */
#include "slot/framework/reels/SequenceView.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void SequenceView::CallFrameEvent(int32_t number) {
    // The sign is tested first, because a negative number cast to size_t would turn into a huge
    // index.
    if (number < 0 || static_cast<size_t>(number) >= FrameEvent.size()) return;
    FrameEvent[static_cast<size_t>(number)].Invoke();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SequenceView, "Korvane.Slot.SequenceView") {
    using Korvane::Slot::SequenceView;
    type.Base<Korvane::Slot::SymbolView>()
        .Field("FrameEvent", &SequenceView::FrameEvent)
        .Method("CallFrameEvent", &SequenceView::CallFrameEvent);
}
