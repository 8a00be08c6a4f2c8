/*
 * Picks the text of a row for a language and registers the language columns. Msg() asks
 * LanguageManager on each call, so no row needs refreshing after a switch, and ComputedColumn
 * offers the same text under the name "Msg", which is not a registered JSON field.
 */
#include "data/tables/LanguageTextRow.h"

#include "data/tables/LanguageManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "net/json/JsonMapper.h"

namespace Common::Settings::TablesV3 {

const std::string& LanguageColumns::TextOf(LanguageType language) const {
    switch (language) {
        case LanguageType::SPA: return Spa;
        case LanguageType::POR: return Por;
        case LanguageType::PLI: return Pli;
        case LanguageType::TCH: return Tch;
        // Covers ENG and also 0, the state before a language is chosen.
        default: return Eng;
    }
}

const std::string& LanguageTextRow::Msg() const { return TextOf(LanguageManager::GetLanguageType()); }

engine::Any LanguageTextRow::ComputedColumn(std::string_view camelName) const {
    // The match is exact: "msg" gives an empty Any.
    if (camelName == "Msg") return engine::Any(Msg());
    return {};
}

}  // namespace Common::Settings::TablesV3

using namespace Common::Settings::TablesV3;

ENGINE_TYPE(LanguageColumns, "Common.Settings.TablesV3.LanguageColumns") {
    type.Base<TableRowBase>();
    JsonMapper::Field(type, "Eng", &LanguageColumns::Eng);
    JsonMapper::Field(type, "Spa", &LanguageColumns::Spa);
    JsonMapper::Field(type, "Por", &LanguageColumns::Por);
    JsonMapper::Field(type, "Pli", &LanguageColumns::Pli);
    JsonMapper::Field(type, "Tch", &LanguageColumns::Tch);
}

ENGINE_TYPE(LanguageTextRow, "Common.Settings.TablesV3.LanguageTextRow") { type.Base<LanguageColumns>(); }
