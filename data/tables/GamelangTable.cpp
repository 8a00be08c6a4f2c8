/*
 * Resolves the two text sheets of the book and registers their rows. The Ui row builds on
 * LanguageTextRow and adds only Sch, while the help row registers its own Eng, Spa and Por
 * directly on TableRowBase, so it has no Msg and does not follow the current language.
 */
#include "data/tables/GamelangTable.h"

#include "data/CSSettingsV3.h"
#include "data/tables/SheetCache.h"
#include "engine/reflect/TypeBuilder.h"
#include "net/json/JsonMapper.h"

namespace Common::Settings::TablesV3 {

// LanguageManager::GetString checks for this same key before it calls Ui(), so the two spellings,
// capital U included, have to change together.
const std::shared_ptr<GamelangTable::UiTable>& GamelangTable::Ui() const { return CachedTable(_ui, "#gamelang#Ui"); }

const std::shared_ptr<GamelangTable::HelpTable>& GamelangTable::Help() const {
    return CachedTable(_help, "#gamelang#help");
}

}  // namespace Common::Settings::TablesV3

using namespace Common::Settings::TablesV3;

ENGINE_TYPE(GamelangTable, "Common.Settings.TablesV3.GamelangTable") { type.Implements<ITable>(); }
ENGINE_TYPE(GamelangTable::UiTable, "Common.Settings.TablesV3.GamelangTable+UiTable") { type.Implements<ITable>(); }
ENGINE_TYPE(GamelangTable::UiTable::Row, "Common.Settings.TablesV3.GamelangTable+UiTable+Row") {
    type.Base<LanguageTextRow>();
    JsonMapper::Field(type, "Sch", &GamelangTable::UiTable::Row::Sch);
}

ENGINE_TYPE(GamelangTable::HelpTable, "Common.Settings.TablesV3.GamelangTable+HelpTable") { type.Implements<ITable>(); }
ENGINE_TYPE(GamelangTable::HelpTable::Row, "Common.Settings.TablesV3.GamelangTable+HelpTable+Row") {
    type.Base<TableRowBase>();
    JsonMapper::Field(type, "Eng", &GamelangTable::HelpTable::Row::Eng);
    JsonMapper::Field(type, "Spa", &GamelangTable::HelpTable::Row::Spa);
    JsonMapper::Field(type, "Por", &GamelangTable::HelpTable::Row::Por);
}
