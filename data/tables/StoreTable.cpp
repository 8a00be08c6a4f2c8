/*
 * Links the store book to its store and region sheets and registers the three tables with their
 * rows. The book has rows of its own and also acts as the door to the sheets, which live under
 * separate registry keys and are fetched on first use. Both levels can therefore be read from one
 * StoreTable.
 */
#include "data/tables/StoreTable.h"

#include "data/CSSettingsV3.h"
#include "data/tables/SheetCache.h"
#include "engine/reflect/TypeBuilder.h"
#include "net/json/JsonMapper.h"

namespace Common::Settings::TablesV3 {

// The spelling "allstroe" is part of the registry key; correcting it here alone would make the
// lookup throw.
const std::shared_ptr<StoreTable::AllstroeTable>& StoreTable::Allstroe() const {
    return CachedTable(_allstroe, "#store#allstroe");
}

const std::shared_ptr<StoreTable::RegionTable>& StoreTable::Region() const {
    return CachedTable(_region, "#store#region");
}

}  // namespace Common::Settings::TablesV3

using namespace Common::Settings::TablesV3;

ENGINE_TYPE(StoreTable, "Common.Settings.TablesV3.StoreTable") { type.Implements<ITable>(); }
// Both store fields are bound as Json, leaving their contents for the reader to interpret.
ENGINE_TYPE(StoreTable::Row, "Common.Settings.TablesV3.StoreTable+Row") {
    type.Base<TableRowBase>();
    JsonMapper::Field(type, "AllStore", &StoreTable::Row::AllStore);
    JsonMapper::Field(type, "ActivityStore", &StoreTable::Row::ActivityStore);
}

ENGINE_TYPE(StoreTable::AllstroeTable, "Common.Settings.TablesV3.StoreTable+AllstroeTable") {
    type.Implements<ITable>();
}
ENGINE_TYPE(StoreTable::AllstroeTable::Row, "Common.Settings.TablesV3.StoreTable+AllstroeTable+Row") {
    type.Base<TableRowBase>();
    JsonMapper::Field(type, "Name", &StoreTable::AllstroeTable::Row::Name);
    JsonMapper::Field(type, "Address", &StoreTable::AllstroeTable::Row::Address);
    // Bound to an int32_t member, whereas the region sheet binds the same key to a string; the two
    // must not be swapped.
    JsonMapper::Field(type, "Region", &StoreTable::AllstroeTable::Row::Region);
    JsonMapper::Field(type, "Games", &StoreTable::AllstroeTable::Row::Games);
    JsonMapper::Field(type, "Tessomar", &StoreTable::AllstroeTable::Row::Tessomar);
    JsonMapper::Field(type, "Phone", &StoreTable::AllstroeTable::Row::Phone);
    JsonMapper::Field(type, "Call", &StoreTable::AllstroeTable::Row::Call);
}

ENGINE_TYPE(StoreTable::RegionTable, "Common.Settings.TablesV3.StoreTable+RegionTable") { type.Implements<ITable>(); }
// The key "Region" is resolved per row type, so it does not clash with the store row's.
ENGINE_TYPE(StoreTable::RegionTable::Row, "Common.Settings.TablesV3.StoreTable+RegionTable+Row") {
    type.Base<TableRowBase>();
    JsonMapper::Field(type, "Region", &StoreTable::RegionTable::Row::Region);
}
