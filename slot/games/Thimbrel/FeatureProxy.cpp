#include "slot/games/Thimbrel/FeatureProxy.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/cellreels/LockGridRead.h"
#include "slot/games/Thimbrel/FeatureEvent.h"

namespace Korvane::Slot::Thimbrel {

void FeatureProxy::SetExtendInfo(FreeRecord record) {
    extendInfo_ = std::move(record);
    if (listener) listener->Broadcast(FeatureEvent::ON_FEATURE_DATA_COMPLETE);
    if (!NowWWs) {
        NowWWs.emplace(static_cast<size_t>(TwentyReelGrid::kColumns),
                       std::vector<bool>(static_cast<size_t>(TwentyReelGrid::kRows), false));
        lockRound_ = 0;
        lockEndedRound_ = 0;
    }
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

}  // namespace Korvane::Slot::Thimbrel

ENGINE_TYPE(Korvane::Slot::Thimbrel::FeatureProxy, "Korvane.Slot.Thimbrel.FeatureProxy") {
    type.Base<Korvane::IProxy>();
}
