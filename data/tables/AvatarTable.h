/*
 * Declares a flat table whose rows hold a level and an amount of money.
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

struct AvatarTableRow : TableRowBase {
    int32_t Level = 0;
    // A signed 32-bit amount, so 2147483647 is the largest it can hold.
    int32_t Money = 0;
};

// "#avatar": avatar pictures.
class AvatarTable : public TableBase<AvatarTableRow> {
public:
    using Row = AvatarTableRow;
};

}  // namespace Common::Settings::TablesV3
