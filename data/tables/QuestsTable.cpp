/*
 * Connects the quest book to its three sheets and registers the four tables and their rows for
 * JSON mapping. The book's own rows are stored through TableBase, while the sheets are separate
 * registry entries fetched through CachedTable. Those entries must be registered before the
 * accessors run, or the fetch throws.
 */
#include "data/tables/QuestsTable.h"

#include "data/CSSettingsV3.h"
#include "data/tables/SheetCache.h"
#include "engine/reflect/TypeBuilder.h"
#include "net/json/JsonMapper.h"

namespace Common::Settings::TablesV3 {

// Returns a reference to the cached pointer itself; once _daily is filled, a later change of the
// registry entry is not seen here.
const std::shared_ptr<QuestsTable::DailyTable>& QuestsTable::Daily() const {
    return CachedTable(_daily, "#quests#daily");
}

const std::shared_ptr<QuestsTable::AchieveTable>& QuestsTable::Achieve() const {
    return CachedTable(_achieve, "#quests#achieve");
}

const std::shared_ptr<QuestsTable::ContentTable>& QuestsTable::Content() const {
    return CachedTable(_content, "#quests#content");
}

}  // namespace Common::Settings::TablesV3

using namespace Common::Settings::TablesV3;

ENGINE_TYPE(QuestsTable, "Common.Settings.TablesV3.QuestsTable") { type.Implements<ITable>(); }
// Nested classes are joined with "+" in the registered name, which follows the alias Row and not
// the C++ struct name QuestsTableRow.
ENGINE_TYPE(QuestsTable::Row, "Common.Settings.TablesV3.QuestsTable+Row") {
    type.Base<TableRowBase>();
    JsonMapper::Field(type, "Unlock", &QuestsTable::Row::Unlock);
    JsonMapper::Field(type, "Param", &QuestsTable::Row::Param);
}

ENGINE_TYPE(QuestsTable::DailyTable, "Common.Settings.TablesV3.QuestsTable+DailyTable") { type.Implements<ITable>(); }
ENGINE_TYPE(QuestsTable::DailyTable::Row, "Common.Settings.TablesV3.QuestsTable+DailyTable+Row") {
    type.Base<TableRowBase>();
    JsonMapper::Field(type, "QuestsId", &QuestsTable::DailyTable::Row::QuestsId);
    JsonMapper::Field(type, "Reward", &QuestsTable::DailyTable::Row::Reward);
}

ENGINE_TYPE(QuestsTable::AchieveTable, "Common.Settings.TablesV3.QuestsTable+AchieveTable") {
    type.Implements<ITable>();
}
ENGINE_TYPE(QuestsTable::AchieveTable::Row, "Common.Settings.TablesV3.QuestsTable+AchieveTable+Row") {
    type.Base<TableRowBase>();
    // The keys match the daily row's, but the members belong to a separate struct and need their
    // own binding.
    JsonMapper::Field(type, "QuestsId", &QuestsTable::AchieveTable::Row::QuestsId);
    JsonMapper::Field(type, "Reward", &QuestsTable::AchieveTable::Row::Reward);
}

ENGINE_TYPE(QuestsTable::ContentTable, "Common.Settings.TablesV3.QuestsTable+ContentTable") {
    type.Implements<ITable>();
}
ENGINE_TYPE(QuestsTable::ContentTable::Row, "Common.Settings.TablesV3.QuestsTable+ContentTable+Row") {
    type.Base<TableRowBase>();
    JsonMapper::Field(type, "Msg", &QuestsTable::ContentTable::Row::Msg);
}
