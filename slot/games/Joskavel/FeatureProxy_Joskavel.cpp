/*
 * Holds the face-change data of the current and previous free rounds and reads it from the
 * server's reply. ReadRecord checks a record before it is handed out, and the flow commands then
 * work from the current record and the flags kept here.
 */
#include "slot/games/Joskavel/FeatureProxy_Joskavel.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/protocol/ExtendRecord.h"

namespace Korvane::Slot::Joskavel {

void FeatureProxy_Joskavel::SetCurrentRoundInfo(const FeatureExtendInfoForFreeGameResult& info) {
    // The old record must be saved before it is replaced. In the first round there is none, so
    // previous and current start out equal.
    preFreeExtendInfo = currentFreeExtendInfo ? currentFreeExtendInfo->Kept() : info.Kept();
    currentFreeExtendInfo = info.Kept();
    winHeldBack = false;
}

// Looks only at the first reel and returns its first value that is not kNoMask, so kNoMask, 4, 4
// gives 4.
int32_t FeatureProxy_Joskavel::GetCurChangeSymbolID() const {
    if (!currentFreeExtendInfo || !currentFreeExtendInfo->modifyData || currentFreeExtendInfo->modifyData->empty() ||
        !currentFreeExtendInfo->modifyData->front())
        return FeatureExtendInfoForFreeGameResult::kNoMask;
    for (int32_t value : *currentFreeExtendInfo->modifyData->front())
        if (value != FeatureExtendInfoForFreeGameResult::kNoMask) return value;
    return FeatureExtendInfoForFreeGameResult::kNoMask;
}

FreeRecord FeatureProxy_Joskavel::ReadRecord(const lobbyrecord::Json& extend) const {
    // A round without extend data is normal and is not logged.
    if (extend.is_null()) return std::nullopt;
    std::string error;
    FreeRecord record = Protocol::ReadExtendRecord<FeatureExtendInfoForFreeGameResult>(extend, error);
    if (!record) {
        if (logger) logger->LogError("The round's extendInfo " + error + "; no face change");
        return record;
    }
    if (record->isFaceChangeFlag &&
        (!record->waysGameResult || !record->modifyData || record->modifyData->size() != 5 ||
         !record->waysGameResult->waysResult || record->waysGameResult->waysResult->empty())) {
        if (logger) logger->LogError("The round's face change has no changed result on five reels; no face change");
        // Only the flag is dropped and the rest of the record is kept, so the round plays on as
        // one without a face change.
        record->isFaceChangeFlag = false;
    }
    return record;
}

const std::vector<FreeRecord>& FeatureProxy_Joskavel::FreeRoundRecords(
    const std::shared_ptr<Protocol::SpinResponseEntity>& reply) {
    return records_.FreeRounds(reply, [this](const lobbyrecord::Json& extend) { return ReadRecord(extend); });
}

}  // namespace Korvane::Slot::Joskavel

ENGINE_TYPE(Korvane::Slot::Joskavel::FeatureProxy_Joskavel, "Korvane.Slot.Joskavel.FeatureProxy_Joskavel") {
    type.Base<Korvane::IProxy>();
}
