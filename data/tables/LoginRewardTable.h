/*
 * Declares the login reward sheet, whose storage and lookup by id come from TableBase.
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

// Stands outside the table class because TableBase needs the row type in the base list.
struct LoginRewardTableRow : TableRowBase {
    Json Rewards;
};

// "#login_reward": daily bonus rewards, days 1 to 7.
class LoginRewardTable : public TableBase<LoginRewardTableRow> {
public:
    using Row = LoginRewardTableRow;
};

}  // namespace Common::Settings::TablesV3
