/*
 * Fetches the system text sheet on first use and registers the book, the sheet and its row.
 */
#include "data/tables/SystemStringTable.h"

#include "data/CSSettingsV3.h"
#include "data/tables/SheetCache.h"
#include "engine/reflect/TypeBuilder.h"
#include "net/json/JsonMapper.h"

namespace Common::Settings::TablesV3 {

// Inside the class scope StringTable means the nested sheet, not the lobby's table of the same
// name.
const std::shared_ptr<SystemStringTable::StringTable>& SystemStringTable::String() const {
    return CachedTable(_string, "#system_string#string");
}

}  // namespace Common::Settings::TablesV3

using namespace Common::Settings::TablesV3;

ENGINE_TYPE(SystemStringTable, "Common.Settings.TablesV3.SystemStringTable") { type.Implements<ITable>(); }
ENGINE_TYPE(SystemStringTable::StringTable, "Common.Settings.TablesV3.SystemStringTable+StringTable") {
    type.Implements<ITable>();
}
ENGINE_TYPE(SystemStringTable::StringTable::Row, "Common.Settings.TablesV3.SystemStringTable+StringTable+Row") {
    // The base is LanguageColumns, not the LanguageTextRow of the lobby's texts.
    type.Base<LanguageColumns>();
}
