/*
 * Reads the extend info of spins into records and keeps the one in view. A record that does not
 * read or is too short becomes none, so users of a stored record can count on a direction for
 * every reel. Storing a record also announces it to the listeners.
 */
#include "slot/games/Sabrethil/FeatureProxy_Sabrethil.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/protocol/ExtendRecord.h"
#include "slot/games/Sabrethil/FeatureEvent.h"

#include <string>

namespace Korvane::Slot::Sabrethil {

// The record is stored before the broadcast, because the listeners turn the reels by what they
// find in freeExtendInfo.
void FeatureProxy_Sabrethil::SetCurrentRoundInfo(RoundRecord info) {
    freeExtendInfo = std::move(info);
    if (listener) listener->Broadcast(FeatureEvent::ON_REVERSE_REEL_SETUP_COMPLETE);
}

RoundRecord FeatureProxy_Sabrethil::ReadRecord(const lobbyrecord::Json& extend, ZentIoC::ILogger* logger) {
    std::string error;
    RoundRecord record = Protocol::ReadExtendRecord<FeatureExtendInfoForFreeGameResult>(extend, error);
    if (!record) {
        if (logger) logger->LogError("The spin's extendInfo " + error + "; every reel runs in its normal direction");
        return record;
    }
    // Four directions for the five reels refuse the whole record, rather than turning some reels;
    // more than five pass.
    if (record->reelDirection.size() < static_cast<size_t>(kReels)) {
        if (logger)
            logger->LogError("The spin's reelDirection names " + std::to_string(record->reelDirection.size()) +
                             " reels of " + std::to_string(kReels) + "; every reel runs in its normal direction");
        return std::nullopt;
    }
    return record;
}

const std::vector<RoundRecord>& FeatureProxy_Sabrethil::FreeRoundRecords(
    const std::shared_ptr<Protocol::SpinResponseEntity>& reply) {
    return records_.FreeRounds(reply,
                               [this](const lobbyrecord::Json& extend) { return ReadRecord(extend, logger.get()); });
}

}  // namespace Korvane::Slot::Sabrethil

ENGINE_TYPE(Korvane::Slot::Sabrethil::FeatureProxy_Sabrethil, "Korvane.Slot.Sabrethil.FeatureProxy_Sabrethil") {
    type.Base<Korvane::IProxy>();
}
