#pragma once

#include "data/tables/TableRow.h"
#include "engine/assets/StrictContent.h"
#include "engine/reflect/TypeNames.h"

#include <cstdint>
#include <memory>
#include <source_location>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace Common::Settings::TablesV3 {

// An operation a table kind does not have.
class NotSupportedError : public std::logic_error {
public:
    NotSupportedError() : std::logic_error("Specified method is not supported.") {}
    explicit NotSupportedError(const std::string& message) : std::logic_error(message) {}
};

// A registered sheet or book.
class ITable {
public:
    virtual ~ITable() = default;
    // The row with that id, or NullableRow::Instance() when there is none.
    virtual const ITableRow& RowItem(int32_t id) const = 0;
    // Stores a row of the table's row class under its Id; a row of another class is ignored.
    virtual void AddRow(std::shared_ptr<ITableRow> row) = 0;
    virtual bool ContainsRow(int32_t id) const = 0;
};

// The base of every sheet class: rows by id, listed in the order they were added (book order).
template <class Row>
class TableBase : public ITable {
public:
    using RowType = Row;

    // The row, or null when the sheet has none with that id.
    const Row* Item(int32_t id, const std::source_location& where = std::source_location::current()) const {
        const Row* row = Find(id);
        if (engine::StrictContent::On()) NoteLookup(id, row != nullptr, where);
        return row;
    }
    const ITableRow& RowItem(int32_t id) const override {
        const Row* row = Item(id);
        if (!row) return NullableRow::Instance();
        return *row;
    }
    bool TryGetRow(int32_t id, const Row*& row,
                   const std::source_location& where = std::source_location::current()) const {
        row = Item(id, where);
        return row != nullptr;
    }
    bool ContainsRow(int32_t id) const override { return _rows.count(id) != 0; }
    int32_t Count() const { return static_cast<int32_t>(order_.size()); }
    const std::vector<std::shared_ptr<Row>>& Rows() const { return order_; }
    auto begin() const { return order_.begin(); }
    auto end() const { return order_.end(); }

    // Throws std::invalid_argument for a second row with the same id.
    void AddRow(std::shared_ptr<ITableRow> row) override {
        auto typed = std::dynamic_pointer_cast<Row>(std::move(row));
        if (!typed) return;
        if (!_rows.emplace(typed->Id, typed.get()).second)
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        std::to_string(typed->Id));
        order_.push_back(std::move(typed));
    }

private:
    const Row* Find(int32_t id) const {
        auto it = _rows.find(id);
        return it == _rows.end() ? nullptr : it->second;
    }
    static void NoteLookup(int32_t id, bool found, const std::source_location& where) {
        engine::StrictContent::Lookup("table row", engine::UnqualifiedName(typeid(Row)) + " " + std::to_string(id),
                                      found, where);
    }

    std::unordered_map<int32_t, const Row*> _rows;
    std::vector<std::shared_ptr<Row>> order_;
};

// A book that holds only sheets: no rows of its own.
class CompositeTable : public ITable {
public:
    const ITableRow& RowItem(int32_t) const override { return NullableRow::Instance(); }
    void AddRow(std::shared_ptr<ITableRow>) override { throw NotSupportedError(); }
    bool ContainsRow(int32_t) const override { throw NotSupportedError(); }
};

}  // namespace Common::Settings::TablesV3
