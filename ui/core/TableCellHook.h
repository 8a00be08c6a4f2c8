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

// How the UI reads a table cell without knowing the tables: the data layer installs the reader
// when its tables exist. Until then, and for a missing cell, there is no value.
class TableCellHook {
public:
    // Answers the cell's value when it is text, nothing otherwise.
    using Reader = std::function<std::optional<std::string>(const TableCellRef&)>;

    static void SetReader(Reader reader);
    // An unset reference (no book named) has no value.
    static std::optional<std::string> Text(const TableCellRef& cell);
};
