/*
 * Registers the avatar table and its row with reflection, and maps Level and Money to their JSON
 * keys.
 */
#include "data/tables/AvatarTable.h"

#include "data/CSSettingsV3.h"
#include "data/tables/SheetCache.h"
#include "engine/reflect/TypeBuilder.h"
#include "net/json/JsonMapper.h"

namespace Common::Settings::TablesV3 {}  // namespace Common::Settings::TablesV3

using namespace Common::Settings::TablesV3;

ENGINE_TYPE(AvatarTable, "Common.Settings.TablesV3.AvatarTable") { type.Implements<ITable>(); }
ENGINE_TYPE(AvatarTable::Row, "Common.Settings.TablesV3.AvatarTable+Row") {
    // Adds the TableRowBase part; the two lines below cover only the avatar's own columns.
    type.Base<TableRowBase>();
    JsonMapper::Field(type, "Level", &AvatarTable::Row::Level);
    JsonMapper::Field(type, "Money", &AvatarTable::Row::Money);
}
