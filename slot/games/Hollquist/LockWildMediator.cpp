/*
 * Turns a spin's lock grid into overlay wilds: the feature data event shows them on covered cells,
 * and the request for the complete board clears them. The attributes registered below tie both
 * handlers to their events.
 */
#include "slot/games/Hollquist/LockWildMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/cellreels/TwentyReelGrid.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/games/Hollquist/FeatureEvent.h"

namespace Korvane::Slot::Hollquist {

void LockWildMediator::OnDataSetup() {
    // A missing proxy gives an empty record, which ends the handler just like a missing view.
    const FreeRecord& record = featureProxy ? featureProxy->extendInfo() : FreeRecord();
    if (!view || !record) return;
    // Only the value 2 shows a wild; a cell with 1 is locked but not covered. Nothing is hidden
    // here.
    for (int32_t i = 0; i < TwentyReelGrid::kColumns; ++i)
        for (int32_t j = 0; j < TwentyReelGrid::kRows; ++j)
            if (record->Covered(i, j)) view->Show(i, j);
}

void LockWildMediator::OnFreeGameComplete() {
    if (view) view->Clear();
}

}  // namespace Korvane::Slot::Hollquist

ENGINE_TYPE(Korvane::Slot::Hollquist::LockWildMediator, "Korvane.Slot.Hollquist.LockWildMediator") {
    using Korvane::Slot::Hollquist::LockWildMediator;
    type.Base<Korvane::Slot::CellLockWildMediator>()
        .Field("featureProxy", &LockWildMediator::featureProxy, {{"inject"}})
        .Method("OnDataSetup", &LockWildMediator::OnDataSetup,
                {MessageListenerAttribute(Korvane::Slot::Hollquist::FeatureEvent::ON_FEATURE_DATA_COMPLETE)})
        .Method("OnFreeGameComplete", &LockWildMediator::OnFreeGameComplete,
                {MessageListenerAttribute(Korvane::Slot::FreeBoardEvent::REQUEST_SHOW_COMPLETE_BOARD)});
}
