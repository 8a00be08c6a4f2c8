/*
 * Changes the symbol id of winning cells on locked reels to the wild, so that wins match what
 * those reels show. Execute does nothing; the work and the job's completion both come with the
 * feature-data message, by which time the wins and the round's locks must be stored.
 */
#include "slot/games/Ferrowen/FeatureWinInfoParser.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Ferrowen/FeatureEvent.h"

namespace Korvane::Slot::Ferrowen {

void FeatureWinInfoParser::OnFeatureDataComplete() {
    // Includes reels that lock in this round: for locks 0, 2, 1, cells on reels 1 and 2 change.
    const std::vector<bool> locked = featureProxy->lockColumn();
    if (winProxy && winProxy->winParseData)
        for (WinInfo& win : winProxy->winParseData->winInfos)
            for (WinSymbolInfo& cell : win.winSymbolPos) {
                const auto reel = static_cast<int32_t>(cell.positions.x);
                // A cell outside the lock column keeps its id.
                if (reel >= 0 && static_cast<size_t>(reel) < locked.size() && locked[static_cast<size_t>(reel)])
                    cell.id = FeatureProxy::kM1;
            }
    // Set even when there are no wins, since nothing else here ends the job.
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Ferrowen

ENGINE_TYPE(Korvane::Slot::Ferrowen::FeatureWinInfoParser, "Korvane.Slot.Ferrowen.FeatureWinInfoParser") {
    using Korvane::Slot::Ferrowen::FeatureWinInfoParser;
    type.Base<Korvane::ICommand>()
        .Field("winProxy", &FeatureWinInfoParser::winProxy, {{"inject"}})
        .Field("featureProxy", &FeatureWinInfoParser::featureProxy, {{"inject"}})
        .Method("OnFeatureDataComplete", &FeatureWinInfoParser::OnFeatureDataComplete,
                {MessageListenerAttribute(Korvane::Slot::Ferrowen::FeatureEvent::ON_FEATURE_DATA_COMPLETE)});
}
