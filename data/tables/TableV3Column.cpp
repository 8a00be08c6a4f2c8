/*
 * Finds one table cell by form, sheet, column and row id, and shows it as label text. When the
 * component starts, it copies its four fields into a TableV3Column, reads the boxed cell and
 * passes it through TableCellText. The registration at the end exposes those fields by name.
 */
#include "data/tables/TableV3Column.h"

#include "data/TableManager.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/NetFormat.h"
#include "engine/ui/Text.h"
#include "net/json/Json.h"

engine::Any TableV3Column::value() const {
    if (formName.empty() || sheetName.empty() || columnName.empty() || id < 1) return {};
    std::shared_ptr<TableManager::ITable> table;
    // The row is checked before RowItem is called, so an unknown id ends here as an empty cell.
    if (!TableManager::TryGetTable(formName, sheetName, table) || !table->ContainsRow(id)) return {};
    return table->RowItem(id).Item(columnName);
}

std::string TableCellText(const engine::Any& value) {
    if (auto* text = value.TryAs<std::string>()) return *text;
    // A null optional text gives an empty string, and so does a boxed type not listed here.
    if (auto* text = value.TryAs<std::optional<std::string>>()) return text->value_or("");
    if (auto* number = value.TryAs<int32_t>()) return engine::NetFormat::ToString(*number);
    if (auto* number = value.TryAs<int64_t>()) return engine::NetFormat::ToString(*number);
    if (auto* number = value.TryAs<float>()) return engine::NetFormat::ToString(*number);
    if (auto* flag = value.TryAs<bool>()) return *flag ? "True" : "False";
    if (auto* node = value.TryAs<Json>()) return node->ToString();
    return {};
}

void TextFromTableV3::Start() {
    const engine::Any cell = TableV3Column{formName, sheetName, columnName, id}.value();
    // A missing cell leaves the label's text alone; a cell that exists but holds null text empties
    // it.
    if (!cell.HasValue()) return;
    if (auto* label = gameObject()->GetComponent<engine::Text>()) label->SetText(TableCellText(cell));
}

ENGINE_TYPE(TextFromTableV3, "TextFromTableV3") {
    type.Base<engine::Behaviour>();
    type.Field("formName", &TextFromTableV3::formName);
    type.Field("sheetName", &TextFromTableV3::sheetName);
    type.Field("columnName", &TextFromTableV3::columnName);
    type.Field("id", &TextFromTableV3::id);
}
