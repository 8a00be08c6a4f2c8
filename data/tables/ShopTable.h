/*
 * Describes the shop book as a composite of five sheets, reached through const accessors that fill
 * mutable caches on first use. The sheets own the rows; on the book itself RowItem gives the
 * NullableRow instance, while AddRow and ContainsRow throw NotSupportedError. Code that walks
 * ITable pointers must allow for that difference.
 */
#pragma once

#include "data/tables/LanguageTextRow.h"
#include "data/tables/TableBase.h"
#include "net/json/Json.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Common::Settings::TablesV3 {

struct ShopTableLayoutTableRow : TableRowBase {
    Json Data;
};

// Numbers start at 0 and texts empty, so a freshly made row has defined values before any mapping
// runs.
struct ShopTableProductTableRow : TableRowBase {
    std::string ProductId;
    int32_t ProductType = 0;
    std::string DollarSign;
    float Price = 0;
    Json ItemValue;
    int32_t IconType = 0;
    int32_t BgType = 0;
    int32_t BestTag = 0;
    int32_t ExtraValue = 0;
    int32_t BaseValue = 0;
};

// Has the same five members as the start of the product row, yet is a distinct type:
// TableBase::AddRow casts to the sheet's own row class and ignores a product row offered to the
// package sheet.
struct ShopTablePackageTableRow : TableRowBase {
    std::string ProductId;
    int32_t ProductType = 0;
    std::string DollarSign;
    float Price = 0;
    Json ItemValue;
};

// Matches the package row member for member, but stays separate so that the two sheets do not
// accept each other's rows.
struct ShopTableSystemTableRow : TableRowBase {
    std::string ProductId;
    int32_t ProductType = 0;
    std::string DollarSign;
    float Price = 0;
    Json ItemValue;
};

// Sch is added to what LanguageTextRow already provides.
struct ShopTableTagTableRow : LanguageTextRow {
    std::string Sch;
};

// "#shop": shop products, packages, system purchases and tags.
class ShopTable : public CompositeTable {
public:
    class LayoutTable : public TableBase<ShopTableLayoutTableRow> {
    public:
        using Row = ShopTableLayoutTableRow;
    };
    class ProductTable : public TableBase<ShopTableProductTableRow> {
    public:
        using Row = ShopTableProductTableRow;
    };
    class PackageTable : public TableBase<ShopTablePackageTableRow> {
    public:
        using Row = ShopTablePackageTableRow;
    };
    class SystemTable : public TableBase<ShopTableSystemTableRow> {
    public:
        using Row = ShopTableSystemTableRow;
    };
    class TagTable : public TableBase<ShopTableTagTableRow> {
    public:
        using Row = ShopTableTagTableRow;
    };
    // Declared by the exporter; not a table.
    class CommodityTable {
    public:
        struct Row {};
    };
    // Declared by the exporter; not a table.
    class ItemlistTable {
    public:
        struct Row {};
    };
    // Declared by the exporter; not a table.
    class StringTable {
    public:
        struct Row {};
    };

    // "#shop#layout"
    const std::shared_ptr<LayoutTable>& Layout() const;
    // "#shop#product"
    const std::shared_ptr<ProductTable>& Product() const;
    // "#shop#package"
    const std::shared_ptr<PackageTable>& Package() const;
    // "#shop#system"
    const std::shared_ptr<SystemTable>& System() const;
    // "#shop#tag"
    const std::shared_ptr<TagTable>& Tag() const;

private:
    // The five caches start null and fill independently, so reading one sheet does not require the
    // others to be registered.
    mutable std::shared_ptr<LayoutTable> _layout;
    mutable std::shared_ptr<ProductTable> _product;
    mutable std::shared_ptr<PackageTable> _package;
    mutable std::shared_ptr<SystemTable> _system;
    mutable std::shared_ptr<TagTable> _tag;
};

}  // namespace Common::Settings::TablesV3
