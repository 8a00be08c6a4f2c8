/*
 * Keeps the lock grid of the current spin and, beside it, the cells whose lock has already been
 * shown in this free game. SetExtendInfo feeds it spin by spin, while ResumeLocks rebuilds the
 * shown cells from earlier rounds when a free game is taken up again. Both start the lock round
 * numbers at 0 along with a new grid.
 */
#include "slot/games/Thimbrel/FeatureProxy.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/cellreels/LockGridRead.h"
#include "slot/games/Thimbrel/FeatureEvent.h"

template class Korvane::Slot::LockGridProxy<Korvane::Slot::Thimbrel::FeatureExtendInfoForFreeGameResult>;

namespace Korvane::Slot::Thimbrel {

FeatureProxy::FeatureProxy() : LockGridProxy(FeatureEvent::ON_FEATURE_DATA_COMPLETE) {}

void FeatureProxy::SetExtendInfo(FreeRecord record) {
    LockGridProxy::SetExtendInfo(std::move(record));
    // Only the first record after ClearNowWW starts a new grid. Later spins, and spins after
    // ResumeLocks, keep the cells marked so far.
    if (!NowWWs) {
        NowWWs.emplace(static_cast<size_t>(TwentyReelGrid::kColumns),
                       std::vector<bool>(static_cast<size_t>(TwentyReelGrid::kRows), false));
        lockRound_ = 0;
        lockEndedRound_ = 0;
    }
}

std::vector<std::pair<int32_t, int32_t>> FeatureProxy::ResumeLocks(const SpinProxy& spin, int32_t resumed) {
    NowWWs.emplace(static_cast<size_t>(TwentyReelGrid::kColumns),
                   std::vector<bool>(static_cast<size_t>(TwentyReelGrid::kRows), false));
    lockRound_ = 0;
    lockEndedRound_ = 0;
    std::vector<std::pair<int32_t, int32_t>> shown;
    const std::vector<FreeRecord>& records = FreeRoundRecords(spin.entity);
    // Stops at the shorter of the two, so a resumed index beyond the reply's records reads only
    // what is there.
    for (int32_t index = 0; index < resumed && static_cast<size_t>(index) < records.size(); ++index) {
        const FreeRecord& record = records[static_cast<size_t>(index)];
        if (!record) continue;
        const SpinProxy::Grid screen = spin.FreeRoundScreen(index);
        for (int32_t x = 0; x < TwentyReelGrid::kColumns; ++x)
            for (int32_t y = 0; y < TwentyReelGrid::kRows; ++y) {
                const bool wild = static_cast<size_t>(x) < screen.size() &&
                                  static_cast<size_t>(y) < screen[static_cast<size_t>(x)].size() &&
                                  screen[static_cast<size_t>(x)][static_cast<size_t>(y)] == 0;
                // A cell counts once it is locked and symbol 0 stands on it. If (2, 1) meets this
                // in rounds 0 and 1, the IsNowWW test lists it for round 0 only.
                if (!record->Locked(x, y) || !wild || IsNowWW(x, y)) continue;
                SetNowWW(x, y);
                shown.emplace_back(x, y);
            }
    }
    return shown;
}

void FeatureProxy::SetNowWW(int32_t x, int32_t y) {
    if (!NowWWs || x < 0 || y < 0 || static_cast<size_t>(x) >= NowWWs->size() ||
        static_cast<size_t>(y) >= (*NowWWs)[static_cast<size_t>(x)].size())
        return;
    (*NowWWs)[static_cast<size_t>(x)][static_cast<size_t>(y)] = true;
}

bool FeatureProxy::IsNowWW(int32_t x, int32_t y) const {
    if (!NowWWs || x < 0 || y < 0 || static_cast<size_t>(x) >= NowWWs->size() ||
        static_cast<size_t>(y) >= (*NowWWs)[static_cast<size_t>(x)].size())
        return false;
    return (*NowWWs)[static_cast<size_t>(x)][static_cast<size_t>(y)];
}

}  // namespace Korvane::Slot::Thimbrel

ENGINE_TYPE(Korvane::Slot::Thimbrel::FeatureProxy, "Korvane.Slot.Thimbrel.FeatureProxy") {
    type.Base<Korvane::IProxy>();
}
