/*
 * Builds the added-symbol overlay's columns from the symbols on the reels and stores them in
 * FeatureProxy. The first run after a reset reads the reel strips at their stop values; later runs
 * read the last result's screen symbols. It has to run before that result is replaced, and all
 * three proxies must be set.
 */
#include "slot/games/Ferrowen/FeatureScreenSymbolCmd.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot::Ferrowen {

void FeatureScreenSymbolCmd::Execute(engine::Behaviour*) {
    FeatureProxy::Grid columns;
    const FeatureProxy::Grid& screen = spinProxy->screenSymbol;
    const ReelRollingInfo& rolling = reelProxy->reelRollingInfo;
    // Read before SetScreenSymbol below, which fills ShowSymbols and so sends later runs to the
    // other branch until ResetProxy.
    const bool fromStrips = !featureProxy->ShowSymbols;
    for (size_t reel = 0; reel < screen.size(); ++reel) {
        const size_t rows = screen[reel].size();
        // One entry longer than the visible rows: entry 0 stays the wild and entry e is visible
        // row e - 1.
        std::vector<int32_t> column(rows + 1, FeatureProxy::kM1);
        if (fromStrips) {
            // What the reel shows: its top visible row is strip[stop value mod L].
            const bool known = reel < rolling.rngInfo.size() && reel < rolling.strips.size() && rolling.strips[reel] &&
                               !rolling.strips[reel]->empty();
            for (size_t e = 1; e <= rows; ++e) {
                // Without a stop value or a filled strip for this reel, the screen symbols stand
                // in.
                if (!known) {
                    column[e] = screen[reel][e - 1];
                    continue;
                }
                const std::vector<int32_t>& strip = *rolling.strips[reel];
                const int32_t length = static_cast<int32_t>(strip.size());
                // The index wraps past the strip's end: with length 30 and stop value 29, entry 1
                // reads strip[29] and entry 2 reads strip[0].
                column[e] = strip[static_cast<size_t>(
                    WrapStripIndex(rolling.rngInfo[reel] + static_cast<int32_t>(e) - 1, length))];
            }
        } else {
            for (size_t e = 1; e <= rows; ++e) column[e] = screen[reel][e - 1];
        }
        columns.push_back(std::move(column));
    }
    featureProxy->SetScreenSymbol(columns);
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Ferrowen

ENGINE_TYPE(Korvane::Slot::Ferrowen::FeatureScreenSymbolCmd, "Korvane.Slot.Ferrowen.FeatureScreenSymbolCmd") {
    using Korvane::Slot::Ferrowen::FeatureScreenSymbolCmd;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &FeatureScreenSymbolCmd::featureProxy, {{"inject"}})
        .Field("reelProxy", &FeatureScreenSymbolCmd::reelProxy, {{"inject"}})
        .Field("spinProxy", &FeatureScreenSymbolCmd::spinProxy, {{"inject"}});
}
