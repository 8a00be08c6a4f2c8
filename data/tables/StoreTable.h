/*
 * Declares the store book, which keeps rows of its own through TableBase and adds two lazily
 * fetched sheets. Ids are unique within one table only: the book and its sheets have separate row
 * maps, so the same id may occur in each.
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

struct StoreTableRow : TableRowBase {
    Json AllStore;
    Json ActivityStore;
};

// Region is a number here and text in StoreTableRegionTableRow.
struct StoreTableAllstroeTableRow : TableRowBase {
    std::string Name;
    std::string Address;
    int32_t Region = 0;
    Json Games;
    int32_t Tessomar = 0;
    std::string Phone;
    std::string Call;
};

struct StoreTableRegionTableRow : TableRowBase {
    std::string Region;
};

// "#store": the directory of partner stores.
class StoreTable : public TableBase<StoreTableRow> {
public:
    using Row = StoreTableRow;
    class AllstroeTable : public TableBase<StoreTableAllstroeTableRow> {
    public:
        using Row = StoreTableAllstroeTableRow;
    };
    class RegionTable : public TableBase<StoreTableRegionTableRow> {
    public:
        using Row = StoreTableRegionTableRow;
    };

    // "#store#allstroe"
    const std::shared_ptr<AllstroeTable>& Allstroe() const;
    // "#store#region"
    const std::shared_ptr<RegionTable>& Region() const;

private:
    // Filled by Allstroe() on first success and held by shared ownership, which keeps the sheet
    // alive with this book.
    mutable std::shared_ptr<AllstroeTable> _allstroe;
    mutable std::shared_ptr<RegionTable> _region;
};

}  // namespace Common::Settings::TablesV3
