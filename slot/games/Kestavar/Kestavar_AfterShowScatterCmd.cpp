/*
 * Starts round 1's feature with a broadcast and keeps the job open until the feature reports its
 * end. Execute therefore does not complete the job; OnFeatureComplete does, after it has rewritten
 * the winning cells. If that message does not come, the job stays open.
 */
#include "slot/games/Kestavar/Kestavar_AfterShowScatterCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Kestavar/FeatureClip.h"
#include "slot/games/Kestavar/Feature_Round1_Kestavar.h"

namespace Korvane::Slot::Kestavar {

void Kestavar_AfterShowScatterCmd::Execute(engine::Behaviour*) {
    if (listener) listener->Broadcast(Feature_Round1_Kestavar::ON_FEATURE_START);
}

void Kestavar_AfterShowScatterCmd::OnFeatureComplete() {
    // A completion that arrives when the job is already done is ignored, so the wins are not
    // rewritten outside this step.
    if (isJobComplete()) return;
    const FigureGrid& grid = featureProxy->GetCurrentKestavarPosition();
    if (winProxy->winParseData)
        for (WinInfo& win : winProxy->winParseData->winInfos)
            for (WinSymbolInfo& cell : win.winSymbolPos) {
                const auto reel = static_cast<int32_t>(cell.positions.x);
                const auto row = static_cast<int32_t>(cell.positions.y);
                // The row is checked against the length of its own reel, before the grid is read.
                // A win cell at reel 2, row 1 turns wild when grid[2][1] is -1; a cell off the
                // grid keeps its symbol.
                if (reel >= 0 && row >= 0 && static_cast<size_t>(reel) < grid.size() &&
                    static_cast<size_t>(row) < grid[static_cast<size_t>(reel)].size() &&
                    grid[static_cast<size_t>(reel)][static_cast<size_t>(row)] == -1)
                    cell.id = SymbolID::Wild;
            }
    // Comes last, so the wins already hold the wilds when the job counts as done.
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::Kestavar_AfterShowScatterCmd,
            "Korvane.Slot.Kestavar.Kestavar_AfterShowScatterCmd") {
    using Korvane::Slot::Kestavar::Kestavar_AfterShowScatterCmd;
    type.Base<Korvane::ICommand>()
        .Field("winProxy", &Kestavar_AfterShowScatterCmd::winProxy, {{"inject"}})
        .Field("featureProxy", &Kestavar_AfterShowScatterCmd::featureProxy, {{"inject"}})
        .Method("OnFeatureComplete", &Kestavar_AfterShowScatterCmd::OnFeatureComplete,
                {MessageListenerAttribute(Korvane::Slot::Kestavar::Feature_Round1_Kestavar::ON_FEATURE_COMPELET)});
}
