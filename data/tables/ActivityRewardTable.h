/*
 * Declares a flat table whose rows pair a name with a rewards value.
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

struct ActivityRewardTableRow : TableRowBase {
    std::string Name;
    // Kept as raw JSON, so the code that reads it has to know its shape.
    Json Rewards;
};

// "#activity_reward": mail activity rewards.
class ActivityRewardTable : public TableBase<ActivityRewardTableRow> {
public:
    using Row = ActivityRewardTableRow;
};

}  // namespace Common::Settings::TablesV3
