/*
 * Validates and shortens strips, then derives the start positions and the rolling delay from what
 * is left. StartPositions reads the strip lengths as they stand, so it belongs after Cut. The
 * methods change no state of their own; the title's rule fields drive them.
 */
#include "slot/framework/reels/FreeStripCut.h"

#include <algorithm>

namespace Korvane::Slot {

std::string FreeStripCut::CheckCut(const Grid& strips, int32_t cut) const {
    if (cut < 0) return "a negative cut of " + std::to_string(cut);
    for (size_t reel = static_cast<size_t>(std::max(firstReel, 0)); reel < strips.size(); ++reel) {
        const int64_t kept = static_cast<int64_t>(strips[reel].size()) - cut;
        // The start position, length - startFromEnd, must be on the cut strip.
        if (kept < std::max(startFromEnd, 1))
            return "a cut of " + std::to_string(cut) + " leaves reel " + std::to_string(reel) + " " +
                   std::to_string(std::max<int64_t>(kept, 0)) + " of its " + std::to_string(strips[reel].size()) +
                   " symbols";
    }
    return {};
}

bool FreeStripCut::Cut(Grid& strips, int32_t cut, std::string& error) const {
    // All reels are checked before the first resize, so a refusal never leaves some reels cut and
    // others whole.
    error = CheckCut(strips, cut);
    if (!error.empty()) return false;
    for (size_t reel = static_cast<size_t>(std::max(firstReel, 0)); reel < strips.size(); ++reel)
        strips[reel].resize(strips[reel].size() - static_cast<size_t>(cut));
    return true;
}

void FreeStripCut::StartPositions(const Grid& strips, std::vector<int32_t>& positions) const {
    positions.resize(strips.size(), 0);
    // A 30-symbol strip cut by 5 has 25 left; with startFromEnd at 2 it starts at 23.
    for (size_t reel = static_cast<size_t>(std::max(firstReel, 0)); reel < strips.size(); ++reel)
        positions[reel] = std::max(static_cast<int32_t>(strips[reel].size()) - startFromEnd, 0);
}

int32_t FreeStripCut::AddedCount(int32_t firstRoundCut, int32_t cut) const {
    // A first cut of 10 and a cut of 4 now give 6, or 5 under an addedCap of 5.
    const int32_t added = std::max(firstRoundCut - cut, 0);
    return addedCap == kNoCap ? added : std::min(added, addedCap);
}

float FreeStripCut::Delay(int32_t symbols, float normalSpeed) {
    // The negated test also catches NaN, which a plain `<= 0` would let through.
    if (!(normalSpeed > 0.0f)) return 0.0f;
    return (1.0f / normalSpeed) * static_cast<float>(symbols);
}

}  // namespace Korvane::Slot
