/*
 * Resolves the bet-level sheet, lists its bets in row order, and registers the level and bet-level
 * types with their JSON fields. LevelTable has rows of its own besides this sheet, so both row
 * types are registered.
 */
#include "data/tables/LevelTable.h"

#include "data/CSSettingsV3.h"
#include "data/tables/SheetCache.h"
#include "engine/reflect/TypeBuilder.h"
#include "net/json/JsonMapper.h"

namespace Common::Settings::TablesV3 {

const std::shared_ptr<LevelTable::BetlevelTable>& LevelTable::Betlevel() const {
    return CachedTable(_betlevel, "#level#betlevel");
}

// Gathers the ids first and then turns them into bets: rows 1 and 2 with Bet 50 and 100 give _keys
// {1, 2} and _betKeys {50, 100}.
const std::vector<int32_t>& LevelTable::BetlevelTable::BetKyes() const {
    if (!_keys) {
        _keys.emplace();
        for (const auto& row : CSSettingsV3::Level()->Betlevel()->Rows()) _keys->push_back(row->Id);
    }
    if (_betKeys) return *_betKeys;
    _betKeys.emplace();
    // The ids come from the table that CSSettingsV3 holds but are looked up in this one, and
    // Item's result is dereferenced at once, so each id must exist here too.
    for (int32_t id : *_keys) _betKeys->push_back(Item(id)->Bet);
    return *_betKeys;
}

}  // namespace Common::Settings::TablesV3

using namespace Common::Settings::TablesV3;

ENGINE_TYPE(LevelTable, "Common.Settings.TablesV3.LevelTable") { type.Implements<ITable>(); }
ENGINE_TYPE(LevelTable::Row, "Common.Settings.TablesV3.LevelTable+Row") {
    type.Base<TableRowBase>();
    JsonMapper::Field(type, "Exp", &LevelTable::Row::Exp);
    JsonMapper::Field(type, "Rewards", &LevelTable::Row::Rewards);
    JsonMapper::Field(type, "TreasureBonus", &LevelTable::Row::TreasureBonus);
    JsonMapper::Field(type, "VaultBonus", &LevelTable::Row::VaultBonus);
    JsonMapper::Field(type, "AdsBouns", &LevelTable::Row::AdsBouns);
    JsonMapper::Field(type, "MaxBetId", &LevelTable::Row::MaxBetId);
    JsonMapper::Field(type, "SlotMaxBetId", &LevelTable::Row::SlotMaxBetId);
}

ENGINE_TYPE(LevelTable::BetlevelTable, "Common.Settings.TablesV3.LevelTable+BetlevelTable") {
    type.Implements<ITable>();
}
ENGINE_TYPE(LevelTable::BetlevelTable::Row, "Common.Settings.TablesV3.LevelTable+BetlevelTable+Row") {
    type.Base<TableRowBase>();
    JsonMapper::Field(type, "Bet", &LevelTable::BetlevelTable::Row::Bet);
    JsonMapper::Field(type, "SlotBet", &LevelTable::BetlevelTable::Row::SlotBet);
}
