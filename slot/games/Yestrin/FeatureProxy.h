#pragma once

#include "core/ILogger.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/bases/IProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/protocol/ReplyRecordCache.h"
#include "slot/games/Yestrin/FeatureExtendInfoForFreeGameResult.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Korvane::Slot::Yestrin {

using FreeRecord = std::optional<FeatureExtendInfoForFreeGameResult>;

// The free game's multiplier: the record of the round taken, the multiplier last presented as a
// chili raise and the initial multiplier already presented. Cells are (x = reel, y = row).
class FeatureProxy : public IProxy {
public:
    static constexpr int32_t chiliSymbolID = 3;

    std::shared_ptr<SpinProxy> reelProxy;  // injected
    FreeRecord freeExtendInfo;             // the round taken last
    int32_t currentOdds = 1;
    int32_t usedInitOdd = 1;
    std::vector<engine::Vector2> chiliPositions;

    void SetCurrentRoundInfo(FreeRecord record);
    // This round raises the multiplier by chilies.
    bool isGetChili() const { return isGetChili_; }
    const std::vector<engine::Vector2>& GetChiliPositions() const { return chiliPositions; }
    // An initial multiplier is still to be presented.
    bool HasInitOdd() const { return freeExtendInfo && usedInitOdd != freeExtendInfo->initOdds; }
    // The record's initial multiplier (1 without a record), taken as presented.
    int32_t InitOdd();
    // One cell per unit of the initial multiplier above 1, along the top row from the left, then
    // the next row; none beyond the screen's cells.
    std::vector<engine::Vector2> GetPowerChiliPositions();
    void ResetProxy();

    // What the display shows once a round has presented: the multiplier and the chilies that led
    // to it, of the power bonus or of a raise; none before any presentation.
    struct Presented {
        int32_t multiplier = 1;
        int32_t chilies = 0;
        bool power = false;
    };
    // Takes the free rounds of `spin`'s reply before round index `resumed` as presented, as a free
    // game left in play comes back: the multipliers they reached, from their records and screens.
    std::optional<Presented> Resume(const SpinProxy& spin, int32_t resumed);

    // The records of every free round of `reply`, read once per reply.
    const std::vector<FreeRecord>& FreeRoundRecords(const std::shared_ptr<Protocol::SpinResponseEntity>& reply);
    // An extend info read as the record; none, logged, when it does not read. A multiplier below 1
    // (or missing) reads as no raise, an initial multiplier below 1 as no power bonus.
    static FreeRecord ReadRecord(const lobbyrecord::Json& extend, ZentIoC::ILogger* logger);

private:
    bool isGetChili_ = false;
    Protocol::ReplyRecordCache<FreeRecord> records_;
};

}  // namespace Korvane::Slot::Yestrin
