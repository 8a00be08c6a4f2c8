/*
 * Registers the lobby's text sheet and its row for reflection.
 */
#include "data/tables/StringTable.h"

#include "data/CSSettingsV3.h"
#include "data/tables/SheetCache.h"
#include "engine/reflect/TypeBuilder.h"
#include "net/json/JsonMapper.h"

namespace Common::Settings::TablesV3 {}  // namespace Common::Settings::TablesV3

using namespace Common::Settings::TablesV3;

ENGINE_TYPE(StringTable, "Common.Settings.TablesV3.StringTable") { type.Implements<ITable>(); }
// No fields are bound here because the row adds none to LanguageTextRow.
ENGINE_TYPE(StringTable::Row, "Common.Settings.TablesV3.StringTable+Row") { type.Base<LanguageTextRow>(); }
