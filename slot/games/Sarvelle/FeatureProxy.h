#pragma once

#include "engine/runtime/Vector.h"
#include "slot/framework/models/FreeRoundRecordProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/games/Sarvelle/FeatureExtendInfoForFreeGameResult.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Korvane::Slot::Sarvelle {

using FreeRecord = FreeRoundRecordProxy<FeatureExtendInfoForFreeGameResult>::FreeRecord;

// The free round being shown: its special feature, its strip cut and the first round's cut, and
// where the wild counter stands.
class FeatureProxy : public FreeRoundRecordProxy<FeatureExtendInfoForFreeGameResult> {
public:
    // Rounds after it add no wild.
    static constexpr int32_t kLastWildRound = 15;

    std::shared_ptr<SpinProxy> spinProxy;  // injected
    FreeRecord currentRoundInfo;
    int32_t reelLengthChangeNum = 0;
    int32_t firstRoundChangeNum = 0;
    engine::Vector2 featureUIPosition;
    // Set by the strip command once it has laid the round's wilds and filler on the strips; the
    // delayed stop takes the filler off only then.
    bool wildStripsLaid = false;

    int32_t roundNumber() const;
    int32_t specialFeatureIndex() const { return currentRoundInfo ? currentRoundInfo->specialFeatureIndex : 0; }
    engine::Vector2 featureUI() const { return featureUIPosition; }
    void SetfeatureUI(engine::Vector2 value) { featureUIPosition = value; }
    // Rows each of reels 1 to 4 receives: 1 normally, 2 with the super card, 4 with the super card plus.
    static int32_t RowsPerReel(int32_t specialFeatureIndex);
    // Wilds on the counter after `roundNumber` rounds of this round's feature.
    static int32_t CountedWilds(int32_t specialFeatureIndex, int32_t roundNumber);

    void SetRoundInfo(FreeRecord info);

    // None when the record does not read or its cut is negative.
    FreeRecord ReadRecord(const lobbyrecord::Json& extend) const override;
};

}  // namespace Korvane::Slot::Sarvelle
