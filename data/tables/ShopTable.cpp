/*
 * Gives access to the five sheets of the shop book and registers their types for JSON mapping. An
 * accessor passes its cache member and a fixed registry key to CachedTable, which looks the sheet
 * up once and then returns the kept pointer. The book itself has no rows, so the data is reached
 * by going through a sheet first and then asking that sheet for an id.
 */
#include "data/tables/ShopTable.h"

#include "data/CSSettingsV3.h"
#include "data/tables/SheetCache.h"
#include "engine/reflect/TypeBuilder.h"
#include "net/json/JsonMapper.h"

namespace Common::Settings::TablesV3 {

// The key is the book's key followed by the sheet's, "#shop" + "#layout". It must match the
// registered spelling exactly, since an unregistered key throws; a failed call leaves _layout
// empty, so the next call tries again.
const std::shared_ptr<ShopTable::LayoutTable>& ShopTable::Layout() const {
    return CachedTable(_layout, "#shop#layout");
}

const std::shared_ptr<ShopTable::ProductTable>& ShopTable::Product() const {
    return CachedTable(_product, "#shop#product");
}

const std::shared_ptr<ShopTable::PackageTable>& ShopTable::Package() const {
    return CachedTable(_package, "#shop#package");
}

const std::shared_ptr<ShopTable::SystemTable>& ShopTable::System() const {
    return CachedTable(_system, "#shop#system");
}

const std::shared_ptr<ShopTable::TagTable>& ShopTable::Tag() const { return CachedTable(_tag, "#shop#tag"); }

}  // namespace Common::Settings::TablesV3

using namespace Common::Settings::TablesV3;

// No Row is registered beside this one: a CompositeTable refuses AddRow, so a row type for the
// book would have no use.
ENGINE_TYPE(ShopTable, "Common.Settings.TablesV3.ShopTable") { type.Implements<ITable>(); }
ENGINE_TYPE(ShopTable::LayoutTable, "Common.Settings.TablesV3.ShopTable+LayoutTable") { type.Implements<ITable>(); }
ENGINE_TYPE(ShopTable::LayoutTable::Row, "Common.Settings.TablesV3.ShopTable+LayoutTable+Row") {
    type.Base<TableRowBase>();
    // Data is kept as Json, so the layout's inner structure is not checked against a C++ type
    // here.
    JsonMapper::Field(type, "Data", &ShopTable::LayoutTable::Row::Data);
}

ENGINE_TYPE(ShopTable::ProductTable, "Common.Settings.TablesV3.ShopTable+ProductTable") { type.Implements<ITable>(); }
// The quoted names are the JSON keys and the member pointers are their targets. Renaming a C++
// member leaves the data format alone, while changing a quoted name changes which key is read.
ENGINE_TYPE(ShopTable::ProductTable::Row, "Common.Settings.TablesV3.ShopTable+ProductTable+Row") {
    type.Base<TableRowBase>();
    JsonMapper::Field(type, "ProductId", &ShopTable::ProductTable::Row::ProductId);
    JsonMapper::Field(type, "ProductType", &ShopTable::ProductTable::Row::ProductType);
    JsonMapper::Field(type, "DollarSign", &ShopTable::ProductTable::Row::DollarSign);
    JsonMapper::Field(type, "Price", &ShopTable::ProductTable::Row::Price);
    JsonMapper::Field(type, "ItemValue", &ShopTable::ProductTable::Row::ItemValue);
    JsonMapper::Field(type, "IconType", &ShopTable::ProductTable::Row::IconType);
    JsonMapper::Field(type, "BgType", &ShopTable::ProductTable::Row::BgType);
    JsonMapper::Field(type, "BestTag", &ShopTable::ProductTable::Row::BestTag);
    JsonMapper::Field(type, "ExtraValue", &ShopTable::ProductTable::Row::ExtraValue);
    JsonMapper::Field(type, "BaseValue", &ShopTable::ProductTable::Row::BaseValue);
}

ENGINE_TYPE(ShopTable::PackageTable, "Common.Settings.TablesV3.ShopTable+PackageTable") { type.Implements<ITable>(); }
// Binds the first five product keys again for the package row: the structs are unrelated beyond
// TableRowBase, so a binding made for one does not serve the other.
ENGINE_TYPE(ShopTable::PackageTable::Row, "Common.Settings.TablesV3.ShopTable+PackageTable+Row") {
    type.Base<TableRowBase>();
    JsonMapper::Field(type, "ProductId", &ShopTable::PackageTable::Row::ProductId);
    JsonMapper::Field(type, "ProductType", &ShopTable::PackageTable::Row::ProductType);
    JsonMapper::Field(type, "DollarSign", &ShopTable::PackageTable::Row::DollarSign);
    JsonMapper::Field(type, "Price", &ShopTable::PackageTable::Row::Price);
    JsonMapper::Field(type, "ItemValue", &ShopTable::PackageTable::Row::ItemValue);
}

ENGINE_TYPE(ShopTable::SystemTable, "Common.Settings.TablesV3.ShopTable+SystemTable") { type.Implements<ITable>(); }
ENGINE_TYPE(ShopTable::SystemTable::Row, "Common.Settings.TablesV3.ShopTable+SystemTable+Row") {
    type.Base<TableRowBase>();
    JsonMapper::Field(type, "ProductId", &ShopTable::SystemTable::Row::ProductId);
    JsonMapper::Field(type, "ProductType", &ShopTable::SystemTable::Row::ProductType);
    JsonMapper::Field(type, "DollarSign", &ShopTable::SystemTable::Row::DollarSign);
    JsonMapper::Field(type, "Price", &ShopTable::SystemTable::Row::Price);
    JsonMapper::Field(type, "ItemValue", &ShopTable::SystemTable::Row::ItemValue);
}

ENGINE_TYPE(ShopTable::TagTable, "Common.Settings.TablesV3.ShopTable+TagTable") { type.Implements<ITable>(); }
// Tags take LanguageTextRow as their base, unlike the other shop rows; the base named here must
// agree with the struct's real base.
ENGINE_TYPE(ShopTable::TagTable::Row, "Common.Settings.TablesV3.ShopTable+TagTable+Row") {
    type.Base<LanguageTextRow>();
    JsonMapper::Field(type, "Sch", &ShopTable::TagTable::Row::Sch);
}
