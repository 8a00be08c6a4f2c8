#include "ui/core/TableCellHook.h"

#include "engine/assets/ValueConverters.h"
#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(TableCellRef, "TableCellRef") {
    type.Field("formName", &TableCellRef::formName)
        .Field("sheetName", &TableCellRef::sheetName)
        .Field("columnName", &TableCellRef::columnName)
        .Field("id", &TableCellRef::id);
}

namespace {

[[maybe_unused]] const bool kRecords = [] {
    engine::ValueConverters::RegisterRecord<TableCellRef>();
    return true;
}();

TableCellHook::Reader& TheReader() {
    static TableCellHook::Reader reader;
    return reader;
}

}  // namespace

void TableCellHook::SetReader(Reader reader) { TheReader() = std::move(reader); }

std::optional<std::string> TableCellHook::Text(const TableCellRef& cell) {
    if (cell.formName.empty() || !TheReader()) return std::nullopt;
    return TheReader()(cell);
}
