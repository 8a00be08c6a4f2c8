#pragma once

#include "slot/framework/bases/IProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/protocol/ReplyRecordCache.h"
#include "slot/framework/reels/FreeStripCut.h"
#include "slot/games/Larrowen/FeatureExtendInfoForFreeGameResult.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Korvane::Slot::Larrowen {

using FreeRecord = std::optional<FeatureExtendInfoForFreeGameResult>;

// The free round's strip cut and the first free round's, which the stop's delay counts from.
class FeatureProxy : public IProxy {
public:
    using Record = FeatureExtendInfoForFreeGameResult;

    std::shared_ptr<SpinProxy> spinProxy;  // injected
    int32_t reelLengthChangeNum = 0;
    int32_t firstRoundChangeNum = 0;

    // Reel 0 keeps its strip; the others roll on from their last symbol; no bound on the delay.
    static FreeStripCut Rule();

    // A missing record, or a cut the round's strips cannot take, is logged and plays no cut.
    void SetCurrentRoundInfo(const FreeRecord& info);
    // The records of every free round of `reply`, read once per reply.
    const std::vector<FreeRecord>& FreeRoundRecords(const std::shared_ptr<Protocol::SpinResponseEntity>& reply);
    FreeRecord ReadRecord(const lobbyrecord::Json& extend) const;

private:
    Protocol::ReplyRecordCache<FreeRecord> records_;
};

}  // namespace Korvane::Slot::Larrowen
