#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// A reference to one cell of a data table, as UI templates name it (book, sheet, column, row id).
struct TableCellRef {
    std::string formName;
    std::string sheetName;
    std::string columnName;
    int32_t id = 0;
};

// How the UI reads a table cell: by the data layer's cell lookup (TableV3Column) of the loaded
// tables, or by a reader put in its place. A missing cell, or one of a table not loaded, has no
// value.
class TableCellHook {
public:
    // Answers the cell's value in its text form, nothing for a missing cell.
    using Reader = std::function<std::optional<std::string>(const TableCellRef&)>;

    // An empty reader puts the table lookup back.
    static void SetReader(Reader reader);
    // An unset reference (no book named) has no value.
    static std::optional<std::string> Text(const TableCellRef& cell);
};
