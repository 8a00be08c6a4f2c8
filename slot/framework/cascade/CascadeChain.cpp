/*
 * Checks a chain of cascade steps against the round's first screen and adds up its wins. Make is
 * the gate: it hands out a chain only when each step passes both checks, so readers can index a
 * step's cells by the first screen's shape. The sums then work on the stored steps and accept
 * out-of-range step numbers.
 */
#include "slot/framework/cascade/CascadeChain.h"

#include "engine/runtime/Wrapping.h"

#include <algorithm>

namespace Korvane::Slot {

namespace {

// Reel counts are compared first, which keeps b[reel] in range in the loop; reels may differ in
// height from each other.
bool SameShape(const CascadeChain::Grid& a, const CascadeChain::Grid& b) {
    if (a.size() != b.size()) return false;
    for (size_t reel = 0; reel < a.size(); ++reel)
        if (a[reel].size() != b[reel].size()) return false;
    return true;
}

}  // namespace

bool CascadeChain::MarksWithin(const Protocol::WayGameResult& ways, const Grid& shape) {
    if (!ways.waysResult) return true;
    for (const Protocol::WaysResult& win : *ways.waysResult) {
        if (!win.screenHitData) continue;
        const auto& reels = *win.screenHitData;
        for (size_t reel = 0; reel < reels.size(); ++reel) {
            if (!reels[reel]) continue;
            const std::vector<bool>& rows = *reels[reel];
            // Only set marks count: on a reel of 3 rows, a false in row 3 passes and a true there
            // fails.
            for (size_t row = 0; row < rows.size(); ++row)
                if (rows[row] && (reel >= shape.size() || row >= shape[reel].size())) return false;
        }
    }
    return true;
}

std::optional<CascadeChain> CascadeChain::Make(const Grid& shape, int64_t firstWin, std::vector<Step> steps,
                                               std::string& error) {
    for (size_t k = 0; k < steps.size(); ++k) {
        if (!SameShape(steps[k].screenSymbol, shape)) {
            error = "step " + std::to_string(k) + "'s screen is not shaped like the round's";
            return std::nullopt;
        }
        if (!MarksWithin(steps[k].waysGameResult, shape)) {
            error = "step " + std::to_string(k) + "'s wins mark a cell beyond the screen";
            return std::nullopt;
        }
    }
    CascadeChain chain;
    chain.firstWin_ = firstWin;
    chain.steps_ = std::move(steps);
    return chain;
}

int64_t CascadeChain::WinThrough(int32_t r) const {
    int64_t win = firstWin_;
    // With a first win of 10 and steps of 5 and 7, r = 1 gives 15, r = 9 gives 22 and r = -1 gives
    // 10.
    const int32_t end = std::clamp(r, 0, Length());
    for (int32_t k = 0; k < end; ++k) win = engine::wrapping::Add(win, At(k).win);
    return win;
}

int64_t CascadeChain::WinFrom(int32_t from) const {
    int64_t win = 0;
    // A negative start counts from the first step, and a start at or past the end gives 0.
    for (int32_t k = std::max(from, 0); k < Length(); ++k) win = engine::wrapping::Add(win, At(k).win);
    return win;
}

int64_t CascadeChain::StepWin(int32_t r) const {
    if (r <= 0) return firstWin_;
    return r <= Length() ? At(r - 1).win : 0;
}

}  // namespace Korvane::Slot
