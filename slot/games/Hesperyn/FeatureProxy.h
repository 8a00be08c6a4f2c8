#pragma once

#include "core/ILogger.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/bases/IProxy.h"
#include "slot/framework/protocol/ReplyRecordCache.h"
#include "slot/games/Hesperyn/FeatureExtendInfoForFreeGameResult.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Korvane::Slot::Hesperyn {

using BoutRecord = std::optional<FeatureExtendInfoForFreeGameResult>;

// The free spin shown and the one before it, the cells of the spin's scatters, and whether the
// next bout is being started.
class FeatureProxy : public IProxy {
public:
    BoutRecord freeExtendInfo;                          // none when the spin's record was refused
    FeatureExtendInfoForFreeGameResult lastExtendInfo;  // all 0 before the first spin of a free game
    std::vector<engine::Vector2> scatterPos;            // reel by reel, top row first
    bool isExtraRound = false;                          // from a bout's end to the next bout's first scatters

    bool haveScatter() const { return !scatterPos.empty(); }
    void SetCurrentRoundInfo(BoutRecord info) { freeExtendInfo = std::move(info); }
    void SetLastRoundInfo(const FeatureExtendInfoForFreeGameResult& info) { lastExtendInfo = info; }
    // Of the spin shown; 0 without its record.
    int32_t currentBout() const { return freeExtendInfo ? freeExtendInfo->currentBout : 0; }
    int32_t nextBoutSpinTime() const { return freeExtendInfo ? freeExtendInfo->nextBoutSpinTime : 0; }

    // The records of every free spin of `reply`, read once per reply: each is read as the spin
    // shown and again as the one before the next.
    const std::vector<BoutRecord>& FreeRoundRecords(const std::shared_ptr<Protocol::SpinResponseEntity>& reply);
    // An extend info read as the record; none, logged, when it does not read, when its bout is not
    // 1 to 3 (the bout picks the lock wilds and the board), or its count is below 0 or above
    // `spinsLeft`, the spins the reply holds after it (-1: not known): a count no spins stand
    // behind would start a bout that never comes.
    static BoutRecord ReadRecord(const lobbyrecord::Json& extend, ZentIoC::ILogger* logger, int64_t spinsLeft = -1);

private:
    Protocol::ReplyRecordCache<BoutRecord> records_;
};

}  // namespace Korvane::Slot::Hesperyn
