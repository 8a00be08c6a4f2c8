/*
 * Edits the strip of the column being released, so that a guarded symbol still visible in its
 * upper rows is replaced where it would come in again. It depends on curReelIndex, cutStripPos,
 * startPos and passCount, which ReelView::OnSingleReelCanStop writes before it calls its mediator.
 */
#include "slot/framework/reels/ReelStripCutCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/ReelEvent.h"

#include <algorithm>

namespace Korvane::Slot {

void ReelStripCutCmd::Execute(engine::Behaviour*) {}

void ReelStripCutCmd::OnSingleReelCanStop() {
    if (!reelProxy) return;
    const ReelRollingInfo& info = reelProxy->reelRollingInfo;
    const int32_t reel = info.curReelIndex;
    if (reel < 0 || static_cast<size_t>(reel) >= info.strips.size() || !info.strips[reel] || info.strips[reel]->empty())
        return;
    // A reference, so the edit lands in the strip the record holds and not in a copy.
    std::vector<int32_t>& strip = *info.strips[static_cast<size_t>(reel)];
    const int32_t length = static_cast<int32_t>(strip.size());
    auto wrap = [length](int32_t pos) { return static_cast<size_t>(WrapStripIndex(pos, length)); };
    const int32_t rows = reelDataSource ? reelDataSource->screenRowCount(reel) : 0;
    // With a passCount of 10 and 4 rows the room is 4; a passCount of 0 gives less than 1 and
    // nothing is edited.
    const int32_t room = info.passCount - rows - 2;
    if (room < 1 || rows - 1 < 1) return;
    for (int32_t id : checkIDs) {
        // The hidden cell above and the upper visible rows, as they stand before the jump.
        int32_t match = -1;
        for (int32_t j = 0; j <= rows - 2; ++j) {
            if (strip[wrap(j + info.cutStripPos)] == id) {
                match = j;
                break;
            }
        }
        if (match < 0) continue;
        // The outer wrap is needed because a match at index 0 has its neighbour at -1.
        const int32_t replacement = customReplaceSymbolID
                                        ? replaceSymbolID
                                        : strip[wrap(static_cast<int32_t>(wrap(match + info.cutStripPos)) - 1)];
        // With 4 rows, room 4 and a match at row 1, count is 2: startPos - 1 and startPos - 2 are
        // looked at, and only the first hit is replaced.
        const int32_t count = std::min(rows - 1 - match, room);
        for (int32_t k = 0; k < count; ++k) {
            const size_t p = wrap(info.startPos - 1 - k);
            if (strip[p] == id) {
                strip[p] = replacement;
                break;
            }
        }
    }
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::ReelStripCutCmd, "Korvane.Slot.ReelStripCutCmd") {
    using Korvane::Slot::ReelStripCutCmd;
    type.Base<Korvane::ICommand>()
        .Field("reelProxy", &ReelStripCutCmd::reelProxy, {{"inject"}})
        .Field("reelDataSource", &ReelStripCutCmd::reelDataSource, {{"inject"}})
        .Field("checkIDs", &ReelStripCutCmd::checkIDs)
        .Field("customReplaceSymbolID", &ReelStripCutCmd::customReplaceSymbolID)
        .Field("replaceSymbolID", &ReelStripCutCmd::replaceSymbolID)
        .Method("OnSingleReelCanStop", &ReelStripCutCmd::OnSingleReelCanStop,
                {MessageListenerAttribute(Korvane::Slot::ReelEvent::ON_SINGLE_REEL_CAN_STOP)});
}
