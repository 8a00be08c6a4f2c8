/*
 * Gives access to the two tips sheets and registers their tables and rows by name. Each accessor
 * passes its own member and full sheet name to CachedTable.
 */
#include "data/tables/TipsTable.h"

#include "data/CSSettingsV3.h"
#include "data/tables/SheetCache.h"
#include "engine/reflect/TypeBuilder.h"
#include "net/json/JsonMapper.h"

namespace Common::Settings::TablesV3 {

const std::shared_ptr<TipsTable::LoadingTable>& TipsTable::Loading() const {
    return CachedTable(_loading, "#tips#loading");
}

// The sheet part has a capital G here, unlike "#tips#loading".
const std::shared_ptr<TipsTable::GameTable>& TipsTable::Game() const { return CachedTable(_game, "#tips#Game"); }

}  // namespace Common::Settings::TablesV3

using namespace Common::Settings::TablesV3;

ENGINE_TYPE(TipsTable, "Common.Settings.TablesV3.TipsTable") { type.Implements<ITable>(); }
ENGINE_TYPE(TipsTable::LoadingTable, "Common.Settings.TablesV3.TipsTable+LoadingTable") { type.Implements<ITable>(); }
// The row struct is declared at namespace level but registered under a nested name, with "+"
// between the levels as .NET writes nested types.
ENGINE_TYPE(TipsTable::LoadingTable::Row, "Common.Settings.TablesV3.TipsTable+LoadingTable+Row") {
    type.Base<LanguageTextRow>();
}

ENGINE_TYPE(TipsTable::GameTable, "Common.Settings.TablesV3.TipsTable+GameTable") { type.Implements<ITable>(); }
ENGINE_TYPE(TipsTable::GameTable::Row, "Common.Settings.TablesV3.TipsTable+GameTable+Row") {
    type.Base<LanguageTextRow>();
}
