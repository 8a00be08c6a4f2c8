/*
 * Gives access to the deep-link reward sheet and registers its types for reflection. The book
 * itself registers no row type; the fields belong to the row of the sheet that Deeplinkreward()
 * returns.
 */
#include "data/tables/DeeplinkTable.h"

#include "data/CSSettingsV3.h"
#include "data/tables/SheetCache.h"
#include "engine/reflect/TypeBuilder.h"
#include "net/json/JsonMapper.h"

namespace Common::Settings::TablesV3 {

// The const accessor hands its mutable member to CachedTable as the slot for the sheet under this
// key.
const std::shared_ptr<DeeplinkTable::DeeplinkrewardTable>& DeeplinkTable::Deeplinkreward() const {
    return CachedTable(_deeplinkreward, "#deeplink#deeplinkreward");
}

}  // namespace Common::Settings::TablesV3

using namespace Common::Settings::TablesV3;

ENGINE_TYPE(DeeplinkTable, "Common.Settings.TablesV3.DeeplinkTable") { type.Implements<ITable>(); }
ENGINE_TYPE(DeeplinkTable::DeeplinkrewardTable, "Common.Settings.TablesV3.DeeplinkTable+DeeplinkrewardTable") {
    type.Implements<ITable>();
}
ENGINE_TYPE(DeeplinkTable::DeeplinkrewardTable::Row, "Common.Settings.TablesV3.DeeplinkTable+DeeplinkrewardTable+Row") {
    type.Base<TableRowBase>();
    JsonMapper::Field(type, "Reward", &DeeplinkTable::DeeplinkrewardTable::Row::Reward);
    JsonMapper::Field(type, "Endtimestamp", &DeeplinkTable::DeeplinkrewardTable::Row::Endtimestamp);
}
