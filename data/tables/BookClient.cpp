/*
 * Reads a book of sheets from JSON and writes it back. A book is itself a sheet, so FromJson and
 * ToJson treat its own columns and rows with the same helpers as those of the sheets under it.
 * Fill and SheetToJson use the same seven keys and have to change together. Broken structure is
 * reported with std::invalid_argument, naming the class of the sheet or book where there is one.
 */
#include "data/tables/BookClient.h"

#include <stdexcept>

namespace {

std::vector<std::string> Texts(const Json& node) {
    std::vector<std::string> texts;
    // A list that is left out gives an empty vector, not an error.
    if (!node.IsObject()) return texts;
    // A null text becomes an empty string instead of being dropped, so later entries keep their
    // positions.
    for (const auto& text : node.ToStringArray()) texts.push_back(text.value_or(""));
    return texts;
}

std::string SheetName(const BookClientSheet& sheet) { return sheet.ClassName.empty() ? "a sheet" : sheet.ClassName; }

// An object with members; the reader gives "{}" neither flag, and arrays both.
bool IsObjectNode(const Json& node) { return node != nullptr && !node.IsArray() && node.IsObject(); }

Json TextsToJson(const std::vector<std::string>& texts) {
    Json node = Json::New();
    // Marks the node as a list even when no text follows.
    node.SetIsArray(true);
    for (const std::string& text : texts) node.AddItem(Json(text));
    return node;
}

Json SheetToJson(const BookClientSheet& sheet) {
    Json node = Json::New();
    node.Set("Name", Json(sheet.Name));
    node.Set("ClassName", Json(sheet.ClassName));
    node.Set("Tags", TextsToJson(sheet.Tags));
    node.Set("Types", TextsToJson(sheet.Types));
    node.Set("Descriptions", TextsToJson(sheet.Descriptions));
    node.Set("Foreigns", TextsToJson(sheet.Foreigns));
    Json rows = Json::New();
    rows.SetIsArray(true);
    for (const Json& row : sheet.Rows) rows.AddItem(row);
    node.Set("Rows", rows);
    return node;
}

}  // namespace

// Texts are replaced but rows are appended, so the sheet passed in should be a fresh one.
void BookClientSheet::Fill(BookClientSheet& sheet, const Json& node) {
    sheet.Name = node["Name"].StringValue().value_or("");
    // Read before the rows, so that an error about them can name the sheet.
    sheet.ClassName = node["ClassName"].StringValue().value_or("");
    sheet.Tags = Texts(node["Tags"]);
    sheet.Types = Texts(node["Types"]);
    sheet.Descriptions = Texts(node["Descriptions"]);
    sheet.Foreigns = Texts(node["Foreigns"]);
    // Rows are a list of row objects, or left out; anything else is a broken book, not one
    // without rows.
    const Json rows = node["Rows"];
    if (rows == nullptr) return;
    if (!rows.IsArray()) throw std::invalid_argument(SheetName(sheet) + ": Rows is not a list");
    if (rows.IsObject())
        for (const JsonEntry& row : rows) {
            if (!IsObjectNode(row.value))
                throw std::invalid_argument(SheetName(sheet) + ": row " + row.key + " is not an object");
            sheet.Rows.push_back(row.value);
        }
}

std::shared_ptr<BookClient> BookClient::FromJson(const Json& node) {
    // "{}" is refused as well, since it has neither flag.
    if (!IsObjectNode(node)) throw std::invalid_argument("a book is not a JSON object");
    auto book = std::make_shared<BookClient>();
    Fill(*book, node);
    const Json sheets = node["Sheets"];
    // Sheets left out or given as "{}" leave a book with only its own rows.
    if (sheets.IsObject()) {
        for (const JsonEntry& entry : sheets) {
            if (!IsObjectNode(entry.value))
                throw std::invalid_argument(SheetName(*book) + ": sheet " + entry.key + " is not an object");
            auto sheet = std::make_shared<BookClientSheet>();
            Fill(*sheet, entry.value);
            // The sheet is filed under its JSON key, which need not equal its Name; ToJson writes
            // that key back.
            book->Sheets.Set(entry.key, std::move(sheet));
        }
    }
    return book;
}

Json BookClient::ToJson() const {
    Json node = SheetToJson(*this);
    Json sheets = Json::New();
    for (const auto& [key, sheet] : Sheets) sheets.Set(key, SheetToJson(*sheet));
    node.Set("Sheets", sheets);
    return node;
}
