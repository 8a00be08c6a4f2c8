/*
 * Declares a book with no rows of its own; texts are reached through String() and then by id.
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

struct SystemStringTableStringTableRow : LanguageColumns {};

// "#system_string": system texts (the lobby reads its built-in copy).
class SystemStringTable : public CompositeTable {
public:
    // Nested under the book, so it is a different type from the namespace's StringTable and has
    // its own row class.
    class StringTable : public TableBase<SystemStringTableStringTableRow> {
    public:
        using Row = SystemStringTableStringTableRow;
    };

    // "#system_string#string"
    const std::shared_ptr<StringTable>& String() const;

private:
    mutable std::shared_ptr<StringTable> _string;
};

}  // namespace Common::Settings::TablesV3
