/*
 * Gives access to the four sheets of the advert book and registers the book, its sheets and their
 * rows with reflection. Each getter hands CachedTable the member that holds its sheet together
 * with the sheet's full name. The registrations map each row field to a JSON key of the same
 * spelling. A new sheet therefore needs a member, a getter and two registrations, one for the
 * table and one for its row.
 */
#include "data/tables/AdvTable.h"

#include "data/CSSettingsV3.h"
#include "data/tables/SheetCache.h"
#include "engine/reflect/TypeBuilder.h"
#include "net/json/JsonMapper.h"

namespace Common::Settings::TablesV3 {

// Member and return type are checked against each other by the compiler, but the sheet name is
// plain text: a wrong one still compiles.
const std::shared_ptr<AdvTable::LayoutTable>& AdvTable::Layout() const { return CachedTable(_layout, "#adv#layout"); }

const std::shared_ptr<AdvTable::AdvListTable>& AdvTable::AdvList() const {
    return CachedTable(_advList, "#adv#advList");
}

const std::shared_ptr<AdvTable::AdvsystemListTable>& AdvTable::AdvsystemList() const {
    return CachedTable(_advsystemList, "#adv#advsystemList");
}

const std::shared_ptr<AdvTable::UrlListTable>& AdvTable::UrlList() const {
    return CachedTable(_urlList, "#adv#urlList");
}

}  // namespace Common::Settings::TablesV3

using namespace Common::Settings::TablesV3;

// The book itself registers no row type; its data sit in the four sheets below.
ENGINE_TYPE(AdvTable, "Common.Settings.TablesV3.AdvTable") { type.Implements<ITable>(); }
ENGINE_TYPE(AdvTable::LayoutTable, "Common.Settings.TablesV3.AdvTable+LayoutTable") { type.Implements<ITable>(); }
// The plus signs spell a nested type, while Row is an alias of a struct declared outside the
// table. Renaming that struct leaves the registered name as it is.
ENGINE_TYPE(AdvTable::LayoutTable::Row, "Common.Settings.TablesV3.AdvTable+LayoutTable+Row") {
    type.Base<TableRowBase>();
    JsonMapper::Field(type, "Data", &AdvTable::LayoutTable::Row::Data);
}

ENGINE_TYPE(AdvTable::AdvListTable, "Common.Settings.TablesV3.AdvTable+AdvListTable") { type.Implements<ITable>(); }
// A field added to AdvTableAdvListTableRow needs a line here as well, since nothing else in this
// registration would map it.
ENGINE_TYPE(AdvTable::AdvListTable::Row, "Common.Settings.TablesV3.AdvTable+AdvListTable+Row") {
    type.Base<TableRowBase>();
    JsonMapper::Field(type, "AdDisplayType", &AdvTable::AdvListTable::Row::AdDisplayType);
    JsonMapper::Field(type, "ClickList", &AdvTable::AdvListTable::Row::ClickList);
    JsonMapper::Field(type, "PanelType", &AdvTable::AdvListTable::Row::PanelType);
    JsonMapper::Field(type, "BundleName", &AdvTable::AdvListTable::Row::BundleName);
    JsonMapper::Field(type, "IsClosePanel", &AdvTable::AdvListTable::Row::IsClosePanel);
    JsonMapper::Field(type, "IsPop", &AdvTable::AdvListTable::Row::IsPop);
    JsonMapper::Field(type, "ShowEndsTime", &AdvTable::AdvListTable::Row::ShowEndsTime);
    JsonMapper::Field(type, "StartTimeStamp", &AdvTable::AdvListTable::Row::StartTimeStamp);
    JsonMapper::Field(type, "EndTimeStamp", &AdvTable::AdvListTable::Row::EndTimeStamp);
}

ENGINE_TYPE(AdvTable::AdvsystemListTable, "Common.Settings.TablesV3.AdvTable+AdvsystemListTable") {
    type.Implements<ITable>();
}
ENGINE_TYPE(AdvTable::AdvsystemListTable::Row, "Common.Settings.TablesV3.AdvTable+AdvsystemListTable+Row") {
    // Brings in the TableRowBase part of the row, so only the sheet's own columns are listed here.
    type.Base<TableRowBase>();
    JsonMapper::Field(type, "SystemType", &AdvTable::AdvsystemListTable::Row::SystemType);
    JsonMapper::Field(type, "SystemId", &AdvTable::AdvsystemListTable::Row::SystemId);
}

ENGINE_TYPE(AdvTable::UrlListTable, "Common.Settings.TablesV3.AdvTable+UrlListTable") { type.Implements<ITable>(); }
ENGINE_TYPE(AdvTable::UrlListTable::Row, "Common.Settings.TablesV3.AdvTable+UrlListTable+Row") {
    type.Base<TableRowBase>();
    JsonMapper::Field(type, "Url", &AdvTable::UrlListTable::Row::Url);
}
