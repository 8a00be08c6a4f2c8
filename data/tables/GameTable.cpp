/*
 * Resolves the layout and game-id sheets by key, builds the list of game ids as text, and
 * registers the table and row types with their JSON fields. The sheet accessors pass their mutable
 * members to CachedTable, while GameKyes keeps its own list in an optional.
 */
#include "data/tables/GameTable.h"

#include "data/CSSettingsV3.h"
#include "data/tables/SheetCache.h"
#include "engine/reflect/TypeBuilder.h"
#include "net/json/JsonMapper.h"

namespace Common::Settings::TablesV3 {

const std::shared_ptr<GameTable::LayoutTable>& GameTable::Layout() const {
    return CachedTable(_layout, "#game#layout");
}

const std::shared_ptr<GameTable::GameIdTable>& GameTable::GameId() const {
    return CachedTable(_gameId, "#game#gameId");
}

const std::vector<std::string>& GameTable::GameIdTable::GameKyes() const {
    // An unset optional means not built yet, which an empty list could not tell apart from a sheet
    // without rows. Rows with ids 3 and 12 give "3" and "12".
    if (!_keys) {
        _keys.emplace();
        // Rows are read through CSSettingsV3, so the Game table must be available there before the
        // first call.
        for (const auto& row : CSSettingsV3::Game()->GameId()->Rows()) _keys->push_back(std::to_string(row->Id));
    }
    return *_keys;
}

}  // namespace Common::Settings::TablesV3

using namespace Common::Settings::TablesV3;

ENGINE_TYPE(GameTable, "Common.Settings.TablesV3.GameTable") { type.Implements<ITable>(); }
ENGINE_TYPE(GameTable::LayoutTable, "Common.Settings.TablesV3.GameTable+LayoutTable") { type.Implements<ITable>(); }
ENGINE_TYPE(GameTable::LayoutTable::Row, "Common.Settings.TablesV3.GameTable+LayoutTable+Row") {
    type.Base<TableRowBase>();
    JsonMapper::Field(type, "Data", &GameTable::LayoutTable::Row::Data);
}

ENGINE_TYPE(GameTable::GameIdTable, "Common.Settings.TablesV3.GameTable+GameIdTable") { type.Implements<ITable>(); }
ENGINE_TYPE(GameTable::GameIdTable::Row, "Common.Settings.TablesV3.GameTable+GameIdTable+Row") {
    type.Base<TableRowBase>();
    JsonMapper::Field(type, "Name", &GameTable::GameIdTable::Row::Name);
    JsonMapper::Field(type, "Gametype", &GameTable::GameIdTable::Row::Gametype);
    JsonMapper::Field(type, "UnlockLevel", &GameTable::GameIdTable::Row::UnlockLevel);
    JsonMapper::Field(type, "Status", &GameTable::GameIdTable::Row::Status);
    JsonMapper::Field(type, "Advidx", &GameTable::GameIdTable::Row::Advidx);
}
