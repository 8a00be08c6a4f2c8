/*
 * Reads a round's extend JSON into an optional record and answers multiplier queries from the two
 * records held. The round multiplier comes from the next round's record and the free game's from
 * the current one, so both must be set as rounds advance. Without a record each getter falls back
 * to a neutral value.
 */
#include "slot/games/Crullen/FeatureProxy.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/protocol/ExtendRecord.h"

namespace Korvane::Slot::Crullen {

void FeatureProxy::SetCurrentRoundInfo(FreeRecord record) {
    freeGameScatterWinInfos.clear();
    currentFreeExtendInfo = std::move(record);
}

int32_t FeatureProxy::GetRoundMultiplier() const {
    return nextRoundFreeExtendInfo ? nextRoundFreeExtendInfo->roundOdds
                                   : FeatureExtendInfoForFreeGameResult::kNoRoundOdds;
}

int32_t FeatureProxy::GetFreeGameMultiplier() const {
    return currentFreeExtendInfo ? currentFreeExtendInfo->freeGameOdds : 1;
}

FreeRecord FeatureProxy::ReadRecord(const lobbyrecord::Json& extend, ZentIoC::ILogger* logger) {
    if (extend.is_null()) return std::nullopt;
    std::string error;
    FreeRecord record = Protocol::ReadExtendRecord<FeatureExtendInfoForFreeGameResult>(extend, error);
    if (!record) {
        if (logger) logger->LogError("The round's extendInfo " + error + "; the round has no multipliers");
        return record;
    }
    const int32_t odds = record->roundOdds;
    // A power of two shares no bit with the number below it: 8 & 7 is 0 and passes, 6 & 5 is 4 and
    // fails.
    if (odds != FeatureExtendInfoForFreeGameResult::kNoRoundOdds && (odds < 1 || (odds & (odds - 1)) != 0)) {
        if (logger)
            logger->LogError("The round's multiplier " + std::to_string(odds) +
                             " is no power of two; the multiplier shown stays");
        // Only the round multiplier is dropped; freeGameOdds is kept for the total.
        record->roundOdds = FeatureExtendInfoForFreeGameResult::kNoRoundOdds;
    }
    return record;
}

}  // namespace Korvane::Slot::Crullen

ENGINE_TYPE(Korvane::Slot::Crullen::FeatureProxy, "Korvane.Slot.Crullen.FeatureProxy") {
    using Korvane::Slot::Crullen::FeatureProxy;
    type.Base<Korvane::IProxy>().Field("spinProxy", &FeatureProxy::spinProxy, {{"inject"}});
}
