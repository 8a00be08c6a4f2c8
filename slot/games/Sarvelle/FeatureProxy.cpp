/*
 * Reads a free round's extend record and derives from it what the strips, the flight and the
 * counter need. ReadRecord rejects bad records, and SetRoundInfo takes the result, where none
 * stands for a round without feature or cut.
 */
#include "slot/games/Sarvelle/FeatureProxy.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/protocol/ExtendRecord.h"

#include <string>

namespace Korvane::Slot::Sarvelle {

using Record = FeatureExtendInfoForFreeGameResult;

int32_t FeatureProxy::roundNumber() const {
    return spinProxy && spinProxy->roundInfo ? spinProxy->roundInfo->roundNumber : 0;
}

int32_t FeatureProxy::RowsPerReel(int32_t specialFeatureIndex) {
    switch (specialFeatureIndex) {
        case 1: return 2;
        case 2: return 4;
        default: return 1;
    }
}

// Three rounds with the super card make 4 * 2 * 3 = 24. The product assumes the same feature in
// all rounds so far, and the caller stops at kLastWildRound.
int32_t FeatureProxy::CountedWilds(int32_t specialFeatureIndex, int32_t roundNumber) {
    constexpr int32_t kReelsReceiving = 4;
    return kReelsReceiving * RowsPerReel(specialFeatureIndex) * roundNumber;
}

void FeatureProxy::SetRoundInfo(FreeRecord info) {
    currentRoundInfo = std::move(info);
    wildStripsLaid = false;
    reelLengthChangeNum = currentRoundInfo ? currentRoundInfo->reelLengthChangeNum : 0;
    // The round number comes from the spin proxy, so that must already stand at the new round.
    // Later rounds leave the first cut as it is.
    if (roundNumber() == 1) firstRoundChangeNum = reelLengthChangeNum;
}

FreeRecord FeatureProxy::ReadRecord(const lobbyrecord::Json& extend) const {
    std::string error;
    FreeRecord record = Protocol::ReadExtendRecord<Record>(extend, error);
    if (!record) {
        if (logger) logger->LogError("The round's extendInfo " + error + "; the strips stay whole");
        return record;
    }
    // A negative cut would lengthen the strips, so the whole record is dropped, its special
    // feature included.
    if (record->reelLengthChangeNum < 0) {
        if (logger)
            logger->LogError("The round cuts " + std::to_string(record->reelLengthChangeNum) +
                             " symbols; the strips stay whole");
        return std::nullopt;
    }
    return record;
}

}  // namespace Korvane::Slot::Sarvelle

ENGINE_TYPE(Korvane::Slot::Sarvelle::FeatureProxy, "Korvane.Slot.Sarvelle.FeatureProxy") {
    using Korvane::Slot::Sarvelle::FeatureProxy;
    type.Base<Korvane::IProxy>().Field("spinProxy", &FeatureProxy::spinProxy, {{"inject"}});
}
