/*
 * Registers the config table for reflection as an ITable, and its row as a TableRowBase whose
 * single JSON field, Value, is held as text.
 */
#include "data/tables/ConfigTable.h"

#include "data/CSSettingsV3.h"
#include "data/tables/SheetCache.h"
#include "engine/reflect/TypeBuilder.h"
#include "net/json/JsonMapper.h"

namespace Common::Settings::TablesV3 {}  // namespace Common::Settings::TablesV3

using namespace Common::Settings::TablesV3;

ENGINE_TYPE(ConfigTable, "Common.Settings.TablesV3.ConfigTable") { type.Implements<ITable>(); }
ENGINE_TYPE(ConfigTable::Row, "Common.Settings.TablesV3.ConfigTable+Row") {
    type.Base<TableRowBase>();
    JsonMapper::Field(type, "Value", &ConfigTable::Row::Value);
}
