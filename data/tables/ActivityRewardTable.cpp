/*
 * Registers the activity reward table and its row with reflection, and maps the row's fields to
 * their JSON keys.
 */
#include "data/tables/ActivityRewardTable.h"

#include "data/CSSettingsV3.h"
#include "data/tables/SheetCache.h"
#include "engine/reflect/TypeBuilder.h"
#include "net/json/JsonMapper.h"

namespace Common::Settings::TablesV3 {}  // namespace Common::Settings::TablesV3

using namespace Common::Settings::TablesV3;

ENGINE_TYPE(ActivityRewardTable, "Common.Settings.TablesV3.ActivityRewardTable") { type.Implements<ITable>(); }
// Row is an alias of ActivityRewardTableRow; only the registered name presents it as nested in the
// table.
ENGINE_TYPE(ActivityRewardTable::Row, "Common.Settings.TablesV3.ActivityRewardTable+Row") {
    type.Base<TableRowBase>();
    JsonMapper::Field(type, "Name", &ActivityRewardTable::Row::Name);
    JsonMapper::Field(type, "Rewards", &ActivityRewardTable::Row::Rewards);
}
