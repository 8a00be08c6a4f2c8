/*
 * Prepares round 2's wins for display by turning winning cells that hold a figure into wilds.
 * Execute only marks the recovery record and leaves the job open. The job is completed in
 * OnFeatureDataComplete, once the feature data that fills the grid has arrived.
 */
#include "slot/games/Kestavar/KestavarRound2WinLineParseCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Kestavar/FeatureClip.h"
#include "slot/games/Kestavar/FeatureEvent.h"

namespace Korvane::Slot::Kestavar {

// Replaces whatever extraInfo held with the single character 2.
void KestavarRound2WinLineParseCmd::Execute(engine::Behaviour*) {
    recoveryProxy->recoveryInfo.extraInfo.assign(1, '2');
}

void KestavarRound2WinLineParseCmd::OnFeatureDataComplete() {
    // Once the job is complete, a repeated message changes nothing.
    if (isJobComplete()) return;
    const FigureGrid& grid = featureProxy->GetCurrentKestavarPosition();
    if (winProxy->winParseData)
        for (WinInfo& win : winProxy->winParseData->winInfos)
            for (WinSymbolInfo& cell : win.winSymbolPos) {
                // The grid is indexed by x first, then y. If grid[2][1] holds 1 and a win covers
                // (2, 1), that win's cell becomes Wild and the grid entry becomes 2.
                const auto x = static_cast<int32_t>(cell.positions.x);
                const auto y = static_cast<int32_t>(cell.positions.y);
                // A cell outside the grid is no figure's.
                if (x < 0 || y < 0 || static_cast<size_t>(x) >= grid.size() ||
                    static_cast<size_t>(y) >= grid[static_cast<size_t>(x)].size() ||
                    grid[static_cast<size_t>(x)][static_cast<size_t>(y)] == 0)
                    continue;
                cell.id = SymbolID::Wild;
                // The mark is not zero, so a cell shared by two wins passes the test again and
                // shows as wild in both.
                featureProxy->SetCurrentKestavarPosition(x, y, 2);
            }
    // Reached with no win data too, so a spin without wins still completes the job.
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::KestavarRound2WinLineParseCmd,
            "Korvane.Slot.Kestavar.KestavarRound2WinLineParseCmd") {
    using Korvane::Slot::Kestavar::KestavarRound2WinLineParseCmd;
    type.Base<Korvane::ICommand>()
        .Field("winProxy", &KestavarRound2WinLineParseCmd::winProxy, {{"inject"}})
        .Field("featureProxy", &KestavarRound2WinLineParseCmd::featureProxy, {{"inject"}})
        .Field("recoveryProxy", &KestavarRound2WinLineParseCmd::recoveryProxy, {{"inject"}})
        .Method("OnFeatureDataComplete", &KestavarRound2WinLineParseCmd::OnFeatureDataComplete,
                {MessageListenerAttribute(Korvane::Slot::Kestavar::FeatureEvent::ON_FEATURE_DATA_COMPLETE)});
}
