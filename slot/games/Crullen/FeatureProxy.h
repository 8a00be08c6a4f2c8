#pragma once

#include "core/ILogger.h"
#include "slot/framework/models/FreeRoundRecordProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/winmodel/WinInfo.h"
#include "slot/games/Crullen/FeatureExtendInfoForFreeGameResult.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Slot::Crullen {

using FreeRecord = std::optional<FeatureExtendInfoForFreeGameResult>;

// A free game's win times its multiplier, wrapping as the server's 64-bit product does.
inline int64_t TimesFreeGameOdds(int64_t win, int32_t odds) {
    return static_cast<int64_t>(static_cast<uint64_t>(win) * static_cast<uint64_t>(int64_t{odds}));
}

// The free round in view and the one after it, whose multiplier shows before it is played, and
// the scatter lines of the last trigger in each scene.
class FeatureProxy : public FreeRoundRecordProxy<FeatureExtendInfoForFreeGameResult> {
public:
    std::shared_ptr<SpinProxy> spinProxy;          // injected
    FreeRecord currentFreeExtendInfo;              // the round taken last
    FreeRecord nextRoundFreeExtendInfo;            // the round after it; none on the last round
    std::vector<WinInfo> scatterWinInfos;          // the base game's last trigger; kept through the free game
    std::vector<WinInfo> freeGameScatterWinInfos;  // the free game's last trigger; emptied by every round

    void SetCurrentRoundInfo(FreeRecord record);
    void SetNextRoundInfo(FreeRecord record) { nextRoundFreeExtendInfo = std::move(record); }
    // The coming round's multiplier; kNoRoundOdds on the last round.
    int32_t GetRoundMultiplier() const;
    // The multiplier of the free game's total; 1 before any record.
    int32_t GetFreeGameMultiplier() const;

    // An extend info read as the record; none, logged, when it does not read. A round multiplier
    // that is no power of two leaves the picture as it is. A free round's record is read so, on
    // this model's logger, once per reply (FreeRoundRecords): the parse reads each round as the
    // next one and again as the current one.
    static FreeRecord ReadRecord(const lobbyrecord::Json& extend, ZentIoC::ILogger* logger);
    FreeRecord ReadRecord(const lobbyrecord::Json& extend) const override { return ReadRecord(extend, logger.get()); }
};

}  // namespace Korvane::Slot::Crullen
