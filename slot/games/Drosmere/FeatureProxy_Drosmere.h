#pragma once

#include "engine/runtime/Vector.h"
#include "slot/framework/bases/IProxy.h"
#include "slot/framework/protocol/SpinResponseRecords.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Drosmere/FeatureExtendInfoForFreeGameResult.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Korvane::Slot::Drosmere {

// The three multiplier wilds of the free game, the round's record and the wild a card raises.
class FeatureProxy_Drosmere : public IProxy {
public:
    static constexpr int32_t WILDS = 3;
    static constexpr int32_t MIDDLE_REEL = 2;
    static constexpr int32_t TOP_MULTIPLIER = 32;
    using Multipliers = std::array<int32_t, WILDS>;

    std::shared_ptr<WinProxy> winProxy;                                // injected
    std::optional<FeatureExtendInfoForFreeGameResult> freeExtendInfo;  // none before the first parse
    Multipliers wildMultiplier{4, 2, 1};
    engine::Vector2 wildPosition{0, 0};  // (reel, row) of the hit wild
    int32_t currentHitWildID = 1;
    int32_t currentRoundCardMultiplier = 1;

    static bool IsWild(int32_t id) { return id >= 1 && id <= WILDS; }
    // A multiplier a wild can carry: 1, 2, 4, 8, 16 or 32.
    static bool IsMultiplier(int32_t value);
    // The record of a round, or none with the reason in `error`; its multipliers must be three of
    // the values a wild can carry.
    static std::optional<FeatureExtendInfoForFreeGameResult> ReadRecord(const lobbyrecord::Json& extend,
                                                                        std::string& error);

    void FeatureProxyInit(int32_t useTable);
    // The wilds' multipliers as the free round before round index `resumed` of `reply` left them,
    // for a free game left in play that comes back there; kept as they are before its second round.
    void ResumeFrom(const Protocol::SpinResponseEntity& reply, int32_t resumed);
    // Finds the hit wild and the card value; true when the card feature is to play.
    bool isTriggerSelectCard();
    void SetCurrentRoundCardMultiplier();
    void UpdateWildNewMultiplier();
    // 0 for an id that names no multiplier wild.
    int32_t GetWildMultiplierByID(int32_t id) const;
    int32_t CurrentHitWildMultiplier() const { return GetWildMultiplierByID(currentHitWildID); }
    int32_t CurrentHitWildID() const { return currentHitWildID; }
    void SetCurrentHitWildID(int32_t id) { currentHitWildID = id; }
    int32_t CurrentRoundCardMultiplier() const { return currentRoundCardMultiplier; }
    void SetCurrentRoundCardMultiplier(int32_t value) { currentRoundCardMultiplier = value; }
    const Multipliers& GetWildMultiplier() const { return wildMultiplier; }
    engine::Vector2 GetWildPosition() const { return wildPosition; }
    void SetCurrentRoundInfo(const FeatureExtendInfoForFreeGameResult& record) { freeExtendInfo = record; }
    // The record's multipliers, or the proxy's own before a record is parsed.
    Multipliers RecordMultipliers() const;
};

}  // namespace Korvane::Slot::Drosmere
