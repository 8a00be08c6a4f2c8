#pragma once

#include "slot/framework/bases/IProxy.h"
#include "slot/framework/models/InitProxy.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/protocol/SpinResponseRecords.h"
#include "slot/framework/winmodel/WinInfo.h"
#include "slot/games/Wexalon/FeatureRecords.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Korvane::Slot::Wexalon {

// Wexalon's wilds and its free game's card row: the last base record, the free spin's record and
// the eight card slots the player turns, one per retrigger.
class FeatureProxy : public IProxy {
public:
    using CardRow = std::array<uint8_t, 8>;
    using Grid = std::vector<std::vector<bool>>;

    static constexpr int32_t WILD_ID = 0;
    static constexpr uint8_t FACE_DOWN = 10;  // the client's mark of a slot not turned; results are 0 to 3
    static constexpr int32_t LOCKED_NOW = 1;
    static constexpr int32_t LOCKED_EARLIER = 2;
    // Display ids of winning cells in the free game, plus its wild multiplier.
    static constexpr int32_t WILD_DISPLAY_BASE = 12;
    static constexpr int32_t HELD_WILD_DISPLAY_BASE = 18;
    static constexpr int32_t SYMBOL_2_DISPLAY_BASE = 24;

    std::shared_ptr<SpinProxy> spinProxy;          // injected
    std::shared_ptr<InitProxy> initProxy;          // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;  // injected
    FeatureExtendInfoForBaseGameResult baseExtendInfo;
    std::optional<FeatureExtendInfoForFreeGameResult> currentFreeExtendInfo;  // none outside a free spin
    int32_t tempAddRound = 0;
    CardRow currentSelectedCard = FreshRow();
    bool isNextRoundMaxTrigger = false;

    static CardRow FreshRow() {
        CardRow row{};
        row.fill(FACE_DOWN);
        return row;
    }

    void SetCurrentRoundInfo(const FeatureExtendInfoForFreeGameResult& record);
    void SetBaseRoundInfo(const FeatureExtendInfoForBaseGameResult& record) { baseExtendInfo = record; }
    bool IsAllSelected() const;
    bool HasBaseWildMulplier() const;
    int32_t BaseWildMulplier() const { return baseExtendInfo.wildMultiper; }
    int32_t FreeWildMulplier() const { return currentFreeExtendInfo ? currentFreeExtendInfo->wildMultiper : 0; }
    // Reel and row of the first wild, reel by reel from the left and top down; (0, 0) when none.
    std::pair<int32_t, int32_t> GetFirstWildSymbolPosition() const;
    Grid CurrentRoundLockWild() const;
    Grid NewLockWild() const;
    bool HasNewLockWild() const;
    // The result of the current pick; -1 (logged) when the record deals none.
    int32_t GetNextSelectData() const;
    // Turns slot `index` with the current pick, and notes the slot in the recovery record's extra
    // text ("4:2,6:0": the free round index and the slot of each pick), as the server keeps no slots.
    void SetPlayerSelectCard(int32_t index);
    // The card row as the picks of the free rounds before round index `resumed` turned it, for a
    // free game left in play that comes back there.
    void ResumeCardRow(int32_t resumed);
    const CardRow& GetCurrentSelectCard() const { return currentSelectedCard; }
    std::string GetCurrentSelectCardString() const;
    int32_t GetUnselectedCardIndex() const;
    int32_t GetUnselectedRandomCardIndex() const;
    // Turns every face-down slot, in slot order, with the cards never picked.
    const CardRow& GetFinalPlayerCard();
    void ResetProxy();
    static WinInfo WinLineParse_LeftToRight(WinInfo win, const Protocol::LineResult& lineResult);

    // The free spin results of the reply and the one in view; the flags live in the reply.
    Protocol::DisplayLogicInfo* RoundLogic(int32_t index) const;
    int32_t FreeRoundCount() const;

private:
    Grid CellsHolding(int32_t value) const;
    void LogError(const std::string& message) const;
};

}  // namespace Korvane::Slot::Wexalon
