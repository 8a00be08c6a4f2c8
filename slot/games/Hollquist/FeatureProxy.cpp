#include "slot/games/Hollquist/FeatureProxy.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/cellreels/LockGridRead.h"
#include "slot/games/Hollquist/FeatureEvent.h"

namespace Korvane::Slot::Hollquist {

void FeatureProxy::SetExtendInfo(FreeRecord record) {
    extendInfo_ = std::move(record);
    if (listener) listener->Broadcast(FeatureEvent::ON_FEATURE_DATA_COMPLETE);
}

FreeRecord FeatureProxy::ReadRecord(const lobbyrecord::Json& extend) const {
    if (extend.is_null()) return std::nullopt;
    std::string error;
    FreeRecord record = TwentyReelGrid::ReadLockGrid<FeatureExtendInfoForFreeGameResult>(extend, error);
    if (!record && logger) logger->LogError("The round's extendInfo " + error + "; no locked wilds");
    return record;
}

const std::vector<FreeRecord>& FeatureProxy::FreeRoundRecords(
    const std::shared_ptr<Protocol::SpinResponseEntity>& reply) {
    return records_.FreeRounds(reply, [this](const lobbyrecord::Json& extend) { return ReadRecord(extend); });
}

}  // namespace Korvane::Slot::Hollquist

ENGINE_TYPE(Korvane::Slot::Hollquist::FeatureProxy, "Korvane.Slot.Hollquist.FeatureProxy") {
    type.Base<Korvane::IProxy>();
}
