#pragma once

#include "slot/framework/bases/IProxy.h"
#include "slot/framework/protocol/ReplyRecordCache.h"
#include "slot/games/Hollquist/FeatureExtendInfoForFreeGameResult.h"

#include <memory>
#include <optional>
#include <vector>

namespace Korvane::Slot::Hollquist {

using FreeRecord = std::optional<FeatureExtendInfoForFreeGameResult>;

// The lock grid of the spin being shown.
class FeatureProxy : public IProxy {
public:
    // None when the spin carries no grid, or one that does not read.
    const FreeRecord& extendInfo() const { return extendInfo_; }
    // Keeps the record and tells the bus.
    void SetExtendInfo(FreeRecord record);

    // The records of every free round of `reply`, read once per reply.
    const std::vector<FreeRecord>& FreeRoundRecords(const std::shared_ptr<Protocol::SpinResponseEntity>& reply);
    FreeRecord ReadRecord(const lobbyrecord::Json& extend) const;

private:
    FreeRecord extendInfo_;
    Protocol::ReplyRecordCache<FreeRecord> records_;
};

}  // namespace Korvane::Slot::Hollquist
