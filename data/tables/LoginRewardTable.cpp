/*
 * Registers the daily login reward sheet and its row for reflection, and binds the row's one field
 * of its own to its JSON key.
 */
#include "data/tables/LoginRewardTable.h"

#include "data/CSSettingsV3.h"
#include "data/tables/SheetCache.h"
#include "engine/reflect/TypeBuilder.h"
#include "net/json/JsonMapper.h"

namespace Common::Settings::TablesV3 {}  // namespace Common::Settings::TablesV3

using namespace Common::Settings::TablesV3;

ENGINE_TYPE(LoginRewardTable, "Common.Settings.TablesV3.LoginRewardTable") { type.Implements<ITable>(); }
ENGINE_TYPE(LoginRewardTable::Row, "Common.Settings.TablesV3.LoginRewardTable+Row") {
    type.Base<TableRowBase>();
    // Rewards stays as Json, so the mapping fixes no inner shape.
    JsonMapper::Field(type, "Rewards", &LoginRewardTable::Row::Rewards);
}
