#pragma once

#include "data/tables/LanguageTextRow.h"
#include "data/tables/TableBase.h"
#include "net/json/Json.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Common::Settings::TablesV3 {

struct GameTableLayoutTableRow : TableRowBase {
    Json Data;
};

struct GameTableGameIdTableRow : TableRowBase {
    std::string Name;
    int32_t Gametype = 0;
    int32_t UnlockLevel = 0;
    int32_t Status = 0;
    int32_t Advidx = 0;
};

// "#game": games and the lobby layout.
class GameTable : public CompositeTable {
public:
    class LayoutTable : public TableBase<GameTableLayoutTableRow> {
    public:
        using Row = GameTableLayoutTableRow;
    };
    class GameIdTable : public TableBase<GameTableGameIdTableRow> {
    public:
        using Row = GameTableGameIdTableRow;
        // Every row id as decimal text, in row order; fixed on first use.
        const std::vector<std::string>& GameKyes() const;

    private:
        mutable std::optional<std::vector<std::string>> _keys;
    };
    struct Row {};  // declared by the exporter; a composite book has no rows

    // "#game#layout"
    const std::shared_ptr<LayoutTable>& Layout() const;
    // "#game#gameId"
    const std::shared_ptr<GameIdTable>& GameId() const;

private:
    mutable std::shared_ptr<LayoutTable> _layout;
    mutable std::shared_ptr<GameIdTable> _gameId;
};

}  // namespace Common::Settings::TablesV3
