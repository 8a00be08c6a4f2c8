#pragma once

#include "slot/framework/models/FreeRoundRecordProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/FreeStripCut.h"
#include "slot/games/Larrowen/FeatureExtendInfoForFreeGameResult.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Korvane::Slot::Larrowen {

using FreeRecord = FreeRoundRecordProxy<FeatureExtendInfoForFreeGameResult>::FreeRecord;

// The free round's strip cut and the first free round's, which the stop's delay counts from.
class FeatureProxy : public FreeRoundRecordProxy<FeatureExtendInfoForFreeGameResult> {
public:
    using Record = FeatureExtendInfoForFreeGameResult;

    std::shared_ptr<SpinProxy> spinProxy;  // injected
    int32_t reelLengthChangeNum = 0;
    int32_t firstRoundChangeNum = 0;

    // Reel 0 keeps its strip; the others roll on from their last symbol; no bound on the delay.
    static FreeStripCut Rule();

    // A missing record, or a cut the round's strips cannot take, is logged and plays no cut.
    void SetCurrentRoundInfo(const FreeRecord& info);
    FreeRecord ReadRecord(const lobbyrecord::Json& extend) const override;
};

}  // namespace Korvane::Slot::Larrowen
