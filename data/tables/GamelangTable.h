/*
 * Declares the two sheets of shared texts and their row types, which differ in how a language is
 * picked: Ui rows inherit the choice by current language, help rows leave it to the caller.
 */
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

struct GamelangTableUiTableRow : LanguageTextRow {
    // Extra to the five inherited columns; TextOf has no case for it, so Msg() never returns it.
    std::string Sch;
};

struct GamelangTableHelpTableRow : TableRowBase {
    std::string Eng;
    std::string Spa;
    std::string Por;
};

// "#gamelang": texts shared with the games.
class GamelangTable : public CompositeTable {
public:
    class UiTable : public TableBase<GamelangTableUiTableRow> {
    public:
        using Row = GamelangTableUiTableRow;
    };
    class HelpTable : public TableBase<GamelangTableHelpTableRow> {
    public:
        using Row = GamelangTableHelpTableRow;
    };

    // "#gamelang#Ui"
    const std::shared_ptr<UiTable>& Ui() const;
    // "#gamelang#help"
    const std::shared_ptr<HelpTable>& Help() const;

private:
    mutable std::shared_ptr<UiTable> _ui;
    mutable std::shared_ptr<HelpTable> _help;
};

}  // namespace Common::Settings::TablesV3
