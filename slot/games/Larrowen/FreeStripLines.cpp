/*
 * Writes one console line about the free round's strips, recomputing the delay from the proxy's
 * two cuts with the same rule and delay formula as the reels' code. It only reads the proxy.
 */
#include "slot/games/Larrowen/FreeStripLines.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"

#include <cmath>

namespace Korvane::Slot::Larrowen {

void FreeStripLines::Awake() { Injector::Inject(this); }

void FreeStripLines::AppendConsoleLines(std::vector<std::string>& lines) const {
    if (!featureProxy) return;
    const int32_t kept =
        FeatureProxy::Rule().AddedCount(featureProxy->firstRoundChangeNum, featureProxy->reelLengthChangeNum);
    // A first cut of 30 and a current cut of 0 keep 30 symbols; with 4 rolling at speed 20 that is
    // 34 / 20 = 1.70 s.
    const float seconds = FreeStripCut::Delay(kept + minRollingCount, normalSpeed);
    // Rounded, not truncated, so a float just under 170 still prints as 1.70; the added "0" turns
    // 5 hundredths into ".05".
    const long hundredths = std::lround(seconds * 100.0f);
    lines.push_back("free strips: reels 2 to 5 cut by " + std::to_string(featureProxy->reelLengthChangeNum) +
                    " symbols, " + std::to_string(kept) + " kept beyond the first round; the stops come after " +
                    std::to_string(hundredths / 100) + "." + (hundredths % 100 < 10 ? "0" : "") +
                    std::to_string(hundredths % 100) + " s");
}

}  // namespace Korvane::Slot::Larrowen

ENGINE_TYPE(Korvane::Slot::Larrowen::FreeStripLines, "Korvane.Slot.Larrowen.FreeStripLines") {
    using Korvane::Slot::Larrowen::FreeStripLines;
    type.Base<engine::Behaviour>()
        .Field("featureProxy", &FreeStripLines::featureProxy, {{"inject"}})
        .Field("normalSpeed", &FreeStripLines::normalSpeed)
        .Field("minRollingCount", &FreeStripLines::minRollingCount);
}
