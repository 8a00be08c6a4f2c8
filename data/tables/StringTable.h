/*
 * Declares the lobby's text sheet, with storage by id from TableBase.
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

// Empty, yet a type of its own, so AddRow can tell it from other text rows.
struct StringTableRow : LanguageTextRow {};

// "#string": the lobby's texts by id.
class StringTable : public TableBase<StringTableRow> {
public:
    using Row = StringTableRow;
};

}  // namespace Common::Settings::TablesV3
