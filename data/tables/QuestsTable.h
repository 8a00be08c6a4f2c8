/*
 * Holds the quest book: its own rows by id, plus the daily, achieve and content sheets behind
 * accessors. A sheet is looked up on its accessor's first call and the pointer is kept for later
 * calls.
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

// Declared ahead of QuestsTable because a class cannot name its own nested type in its base list;
// the alias Row supplies the nested name afterwards.
struct QuestsTableRow : TableRowBase {
    int32_t Unlock = 0;
    Json Param;
};

struct QuestsTableDailyTableRow : TableRowBase {
    int32_t QuestsId = 0;
    Json Reward;
};

struct QuestsTableAchieveTableRow : TableRowBase {
    int32_t QuestsId = 0;
    Json Reward;
};

struct QuestsTableContentTableRow : TableRowBase {
    std::string Msg;
};

// "#quests": quest definitions and slots.
class QuestsTable : public TableBase<QuestsTableRow> {
public:
    using Row = QuestsTableRow;
    class DailyTable : public TableBase<QuestsTableDailyTableRow> {
    public:
        using Row = QuestsTableDailyTableRow;
    };
    class AchieveTable : public TableBase<QuestsTableAchieveTableRow> {
    public:
        using Row = QuestsTableAchieveTableRow;
    };
    class ContentTable : public TableBase<QuestsTableContentTableRow> {
    public:
        using Row = QuestsTableContentTableRow;
    };

    // "#quests#daily"
    const std::shared_ptr<DailyTable>& Daily() const;
    // "#quests#achieve"
    const std::shared_ptr<AchieveTable>& Achieve() const;
    // "#quests#content"
    const std::shared_ptr<ContentTable>& Content() const;

private:
    // Null until the first successful Daily() call; mutable because that accessor is const and
    // still fills it.
    mutable std::shared_ptr<DailyTable> _daily;
    mutable std::shared_ptr<AchieveTable> _achieve;
    mutable std::shared_ptr<ContentTable> _content;
};

}  // namespace Common::Settings::TablesV3
