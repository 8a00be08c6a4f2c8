#pragma once

#include "slot/framework/cellreels/LockGridProxy.h"
#include "slot/games/Thimbrel/FeatureExtendInfoForFreeGameResult.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Korvane::Slot::Thimbrel {

using FreeRecord = LockGridProxy<FeatureExtendInfoForFreeGameResult>::FreeRecord;
using CellFlags = std::vector<std::vector<bool>>;

// The lock grid of the spin being shown, and the locks the screen has shown in this free game.
class FeatureProxy : public LockGridProxy<FeatureExtendInfoForFreeGameResult> {
public:
    FeatureProxy();

    // Cells whose lock wild has been shown in this free game; none once cleared.
    std::optional<CellFlags> NowWWs;

    // Keeps the record and tells the bus; the first after a clear starts NowWWs all false.
    void SetExtendInfo(FreeRecord record) override;
    // Off the grid, or with no NowWWs, nothing is marked.
    void SetNowWW(int32_t x, int32_t y);
    void ClearNowWW() { NowWWs.reset(); }
    // The cells the free rounds of `spin`'s reply before round index `resumed` showed locked (the
    // wild landed on a locked cell), in the order they first showed, for a free game left in play
    // that comes back there; NowWWs starts again holding them.
    std::vector<std::pair<int32_t, int32_t>> ResumeLocks(const SpinProxy& spin, int32_t resumed);
    bool IsNowWW(int32_t x, int32_t y) const;

    // The free round whose new lock's effect started last; 0 when NowWWs starts.
    int32_t LockRound() const { return lockRound_; }
    void SetLockRound(int32_t round) { lockRound_ = round; }
    // The free round whose lock effect has ended: the roll-complete wait of that round is over
    // even when the effect ended before the wait began.
    int32_t LockEndedRound() const { return lockEndedRound_; }
    void SetLockEndedRound(int32_t round) { lockEndedRound_ = round; }

private:
    int32_t lockRound_ = 0;
    int32_t lockEndedRound_ = 0;
};

}  // namespace Korvane::Slot::Thimbrel
