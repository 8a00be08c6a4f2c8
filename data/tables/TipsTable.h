/*
 * Declares the tips form as two sheet tables whose rows add nothing to the language text row.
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

// Declared ahead of LoadingTable, which names it as the template argument of its base.
struct TipsTableLoadingTableRow : LanguageTextRow {};

// A type of its own, so that it can have its own registry name.
struct TipsTableGameTableRow : LanguageTextRow {};

// "#tips": loading tips.
class TipsTable : public CompositeTable {
public:
    class LoadingTable : public TableBase<TipsTableLoadingTableRow> {
    public:
        using Row = TipsTableLoadingTableRow;
    };
    class GameTable : public TableBase<TipsTableGameTableRow> {
    public:
        using Row = TipsTableGameTableRow;
    };

    // "#tips#loading"
    const std::shared_ptr<LoadingTable>& Loading() const;
    // "#tips#Game"
    const std::shared_ptr<GameTable>& Game() const;

private:
    // Mutable because the const accessors pass it to CachedTable.
    mutable std::shared_ptr<LoadingTable> _loading;
    mutable std::shared_ptr<GameTable> _game;
};

}  // namespace Common::Settings::TablesV3
