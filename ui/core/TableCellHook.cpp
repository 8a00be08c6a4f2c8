/*
 * Turns a cell reference into text through one replaceable reader, which is the table lookup until
 * another is set.
 */
#include "ui/core/TableCellHook.h"

#include "data/tables/TableV3Column.h"
#include "engine/assets/ValueConverters.h"
#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(TableCellRef, "TableCellRef") {
    type.Field("formName", &TableCellRef::formName)
        .Field("sheetName", &TableCellRef::sheetName)
        .Field("columnName", &TableCellRef::columnName)
        .Field("id", &TableCellRef::id);
}

namespace {

// Runs during static initialization, so the record converter is registered without an explicit
// call; the bool exists to give the lambda a place to run.
[[maybe_unused]] const bool kRecords = [] {
    engine::ValueConverters::RegisterRecord<TableCellRef>();
    return true;
}();

std::optional<std::string> TableLookup(const TableCellRef& cell) {
    const engine::Any value = TableV3Column{cell.formName, cell.sheetName, cell.columnName, cell.id}.value();
    if (!value.HasValue()) return std::nullopt;
    return TableCellText(value);
}

// The static is built on first use, so a reader can be set even from another file's static
// initializer.
TableCellHook::Reader& TheReader() {
    static TableCellHook::Reader reader = TableLookup;
    return reader;
}

}  // namespace

void TableCellHook::SetReader(Reader reader) { TheReader() = reader ? std::move(reader) : Reader(TableLookup); }

std::optional<std::string> TableCellHook::Text(const TableCellRef& cell) {
    if (cell.formName.empty() || !TheReader()) return std::nullopt;
    return TheReader()(cell);
}
