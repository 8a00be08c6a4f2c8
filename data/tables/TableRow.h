#pragma once

#include "engine/reflect/Any.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Common::Settings::TablesV3 {

// A row of a data sheet: cells by column name, keyed by its Id.
class ITableRow {
public:
    virtual ~ITableRow() = default;
    // The cell as a boxed value; empty when the row has no such column.
    virtual engine::Any Item(std::string_view columnName) const = 0;
    virtual int32_t GetId() const = 0;
    virtual void SetId(int32_t id) = 0;
};

// The base of every row class. Columns are public fields registered with the type registry beside
// each row class; Id, the first column of every row, is registered here.
class TableRowBase : public ITableRow {
public:
    int32_t Id = 0;

    engine::Any Item(std::string_view columnName) const override;
    int32_t GetId() const override { return Id; }
    void SetId(int32_t id) override { Id = id; }
    // The column by its name in any spelling that camel-cases to the field's ("slot_max_bet_id"
    // finds SlotMaxBetId); computed columns are found too.
    bool TryGetValue(std::string_view columnName, engine::Any& value) const;

protected:
    // A column computed from the others (Msg of the text rows); empty when there is none.
    virtual engine::Any ComputedColumn(std::string_view /*camelName*/) const { return {}; }
};

// The empty row: no cells, Id 0.
class NullableRow : public ITableRow {
public:
    static const NullableRow& Instance() {
        static const NullableRow row;
        return row;
    }
    engine::Any Item(std::string_view) const override { return {}; }
    int32_t GetId() const override { return 0; }
    void SetId(int32_t) override {}
};

}  // namespace Common::Settings::TablesV3
