/*
 * Declares the level book, which has level rows of its own plus a bet-level sheet, reached through
 * a const accessor that hands a mutable member to CachedTable.
 */
#pragma once

#include "data/tables/LanguageTextRow.h"
#include "data/tables/TableBase.h"
#include "net/json/Json.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Common::Settings::TablesV3 {

struct LevelTableRow : TableRowBase {
    // 64 bits wide, unlike the 32-bit ids and bets in these rows.
    int64_t Exp = 0;
    // No type is imposed on this and the next three columns; they stay raw JSON.
    Json Rewards;
    Json TreasureBonus;
    Json VaultBonus;
    Json AdsBouns;
    int32_t MaxBetId = 0;
    int32_t SlotMaxBetId = 0;
};

struct LevelTableBetlevelTableRow : TableRowBase {
    int32_t Bet = 0;
    int32_t SlotBet = 0;
};

// "#level": player levels and bet steps.
class LevelTable : public TableBase<LevelTableRow> {
public:
    using Row = LevelTableRow;
    class BetlevelTable : public TableBase<LevelTableBetlevelTableRow> {
    public:
        using Row = LevelTableBetlevelTableRow;
        // The Bet of every row, in row order; fixed on first use.
        const std::vector<int32_t>& BetKyes() const;

    private:
        // Row ids in row order, the step from which _betKeys is built.
        mutable std::optional<std::vector<int32_t>> _keys;
        mutable std::optional<std::vector<int32_t>> _betKeys;
    };

    // "#level#betlevel"
    const std::shared_ptr<BetlevelTable>& Betlevel() const;

private:
    mutable std::shared_ptr<BetlevelTable> _betlevel;
};

}  // namespace Common::Settings::TablesV3
