/*
 * Reads a row's cell by column name. The name is camel-cased and looked up among the fields
 * registered for the row's own class; when none matches, the class's ComputedColumn is asked.
 * Field lookups are remembered per class, so rows of one class share them.
 */
#include "data/tables/TableRow.h"

#include "data/tables/TableExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "net/json/JsonMapper.h"

#include <map>
#include <typeindex>
#include <unordered_map>

namespace Common::Settings::TablesV3 {

namespace {

// Column accessors per row class and asked name, found once. A null entry: no such stored field.
const engine::FieldInfo* FindColumn(const engine::TypeInfo& type, std::string_view columnName) {
    // The inner key is the name as asked, so "slot_id" and "SlotId" take two entries that lead to
    // one field.
    static std::unordered_map<const engine::TypeInfo*, std::map<std::string, const engine::FieldInfo*, std::less<>>>
        _classes;
    auto& columns = _classes[&type];
    auto it = columns.find(columnName);
    if (it != columns.end()) return it->second;
    const engine::FieldInfo* field = type.FindField(TableExtensions::ToCamelName(columnName, false));
    columns.emplace(std::string(columnName), field);
    return field;
}

}  // namespace

engine::Any TableRowBase::Item(std::string_view columnName) const {
    engine::Any value;
    TryGetValue(columnName, value);
    return value;
}

bool TableRowBase::TryGetValue(std::string_view columnName, engine::Any& value) const {
    // Cleared first, so a caller that reuses its variable does not keep the previous cell after a
    // false return.
    value = engine::Any();
    const engine::TypedObject typed = engine::TypedObjectOf(this);
    if (!typed) return false;
    if (const engine::FieldInfo* field = FindColumn(*typed.type, columnName)) {
        value = field->Get(typed.object);
        return true;
    }
    // A stored field counts as found whatever it holds, while a computed column counts only when
    // it gives a value.
    value = ComputedColumn(TableExtensions::ToCamelName(columnName, false));
    return value.HasValue();
}

}  // namespace Common::Settings::TablesV3

ENGINE_TYPE(Common::Settings::TablesV3::ITableRow, "Common.Settings.TablesV3.ITableRow") {}

ENGINE_TYPE(Common::Settings::TablesV3::TableRowBase, "Common.Settings.TablesV3.TableRowBase") {
    using Common::Settings::TablesV3::TableRowBase;
    type.Implements<Common::Settings::TablesV3::ITableRow>();
    JsonMapper::Field(type, "Id", &TableRowBase::Id);
}
