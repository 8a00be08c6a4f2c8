#include "data/tables/LevelTable.h"
#include "engine/assets/StrictContent.h"

#include <gtest/gtest.h>

namespace {

using Common::Settings::TablesV3::LevelTable;
using Common::Settings::TablesV3::LevelTableRow;

// A row asked for by id that the table lacks is a miss at the place that asked, in the strict
// content mode; a row it has is none.
TEST(StrictTableRow, ARowAskedForAndAbsentIsAMissAtTheAskingPlace) {
    LevelTable table;
    auto row = std::make_shared<LevelTableRow>();
    row->Id = 1;
    table.AddRow(row);
    engine::StrictContent::Reset();
    engine::StrictContent::Enable(true);
    EXPECT_NE(table.Item(1), nullptr);
    // clang-format off
    const int asked = __LINE__; EXPECT_EQ(table.Item(9), nullptr);
    const LevelTableRow* found = nullptr;
    const int tried = __LINE__; EXPECT_FALSE(table.TryGetRow(12, found));
    // clang-format on
    const std::vector<engine::StrictContent::Miss> misses = engine::StrictContent::Misses();
    engine::StrictContent::Enable(false);
    engine::StrictContent::Reset();
    ASSERT_EQ(misses.size(), 2u);
    EXPECT_EQ(misses[0].kind, "table row");
    EXPECT_EQ(misses[0].name, "LevelTableRow 9");
    EXPECT_EQ(misses[0].file, "data/tests/StrictTableRowTest.cpp");
    EXPECT_EQ(misses[0].line, asked);
    EXPECT_EQ(misses[1].name, "LevelTableRow 12");
    EXPECT_EQ(misses[1].line, tried);
}

}  // namespace
