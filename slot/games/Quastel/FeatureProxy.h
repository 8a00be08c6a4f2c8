#pragma once

#include "core/ILogger.h"
#include "slot/framework/models/FreeRoundRecordProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/games/Quastel/FeatureExtendInfoForFreeGameResult.h"
#include "slot/games/Quastel/SymbolID.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace Korvane::Slot::Quastel {

using FreeRecord = std::optional<FeatureExtendInfoForFreeGameResult>;

// The collection of the free spin in view: its record, the C2 rows of its last reel and the M
// symbol that turned gold last.
class FeatureProxy : public FreeRoundRecordProxy<FeatureExtendInfoForFreeGameResult> {
public:
    std::shared_ptr<SpinProxy> spinProxy;  // injected
    FreeRecord currentRoundInfo;           // none before a record, or when the spin's did not read
    int32_t symbolNeedToBeChangeID = 0;    // the M symbol marked kGoldNow in the latest record that marked one
    std::deque<int32_t> lastReelC2;        // rows of the last reel showing C2, top first

    // Keeps `info`, takes the first M symbol it turns gold now, and queues the C2 rows of the
    // spin's last reel.
    void SetRoundInfo(FreeRecord info);

    bool isBallEvent() const { return addFeatureSymbolCount() > 0; }
    // Five entries with a record, none without.
    const std::vector<int32_t>& mSymbolToWild() const;
    int32_t featureSymbolCount() const { return currentRoundInfo ? currentRoundInfo->featureSymbolCount : 0; }
    int32_t addFeatureSymbolCount() const { return currentRoundInfo ? currentRoundInfo->addFeatureSymbolCount : 0; }
    const std::deque<int32_t>& lastReelC2Number() const { return lastReelC2; }
    int32_t changeSymbolID() const { return symbolNeedToBeChangeID; }
    // Whether this spin's balls fill a door, and which (from 0); by the record's own counts, so a
    // free game recovered part-way decides as the server did.
    bool DoorFills() const;
    int32_t FilledDoor() const { return featureSymbolCount() / kBallsPerDoor - 1; }

    // The doors as the rounds before round `round` (from 0) of the spin's reply left them: the
    // balls collected and, door by door in filling order, the M symbol that turned gold behind it.
    struct Collection {
        int32_t balls = 0;
        std::vector<int32_t> doorSymbols;
    };
    Collection CollectionBefore(int32_t round);
    // The first M symbol `record` turns gold now; 0 when it turns none.
    static int32_t TurnedGoldNow(const FeatureExtendInfoForFreeGameResult& record);

    // An extend info read as the record; none, logged, when it does not read or its counts and
    // marks do not fit the five doors of three balls. A free spin's record is read so, on this
    // model's logger, once per reply (FreeRoundRecords).
    static FreeRecord ReadRecord(const lobbyrecord::Json& extend, ZentIoC::ILogger* logger);
    FreeRecord ReadRecord(const lobbyrecord::Json& extend) const override { return ReadRecord(extend, logger.get()); }
};

}  // namespace Korvane::Slot::Quastel
