/*
 * Builds the list of resource ids as text on first demand, and registers the table and its row for
 * JSON mapping.
 */
#include "data/tables/ResourceTable.h"

#include "data/CSSettingsV3.h"
#include "data/tables/SheetCache.h"
#include "engine/reflect/TypeBuilder.h"
#include "net/json/JsonMapper.h"

namespace Common::Settings::TablesV3 {

const std::vector<std::string>& ResourceTable::ResourceKyes() const {
    if (!_keys) {
        _keys.emplace();
        // The rows come from the table CSSettingsV3 holds, not from this object; ids 10 and 3,
        // added in that order, give "10", "3".
        for (const auto& row : CSSettingsV3::Resource()->Rows()) _keys->push_back(std::to_string(row->Id));
    }
    return *_keys;
}

}  // namespace Common::Settings::TablesV3

using namespace Common::Settings::TablesV3;

ENGINE_TYPE(ResourceTable, "Common.Settings.TablesV3.ResourceTable") { type.Implements<ITable>(); }
ENGINE_TYPE(ResourceTable::Row, "Common.Settings.TablesV3.ResourceTable+Row") {
    type.Base<TableRowBase>();
    JsonMapper::Field(type, "CnName", &ResourceTable::Row::CnName);
}
