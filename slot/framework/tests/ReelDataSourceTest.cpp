#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/ReelDataSource.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/tests/ModelReelsFixture.h"

namespace {

using Korvane::Slot::ReelEvent;

class ReelDataSourceTest : public slottest::ModelReelsFixture {};

TEST_F(ReelDataSourceTest, TheReelsStopOnTheStopValuesAndStripsOfTheSpinModelsReply) {
    ASSERT_TRUE(std::dynamic_pointer_cast<Korvane::Slot::ReelDataSource>(source)) << "the scene map binds the models";
    BuildReels();
    const auto played = slottest::sample::Find([](const slotmath::SpinOutcome& o) { return !o.triggered; });
    ASSERT_TRUE(SpinWith(played));

    // Each column stops on the spin model's stop value v of the reply's table: its top row shows
    // strip[v mod L] of the strip the spin model holds, and the reels show the reply's own screen.
    const slotmath::Round& round = played.outcome.base;
    const auto& table = Math().base.tables.at(static_cast<size_t>(round.table));
    const auto screen = Screen();
    for (int32_t reel = 0; reel < Math().reels; ++reel) {
        const auto r = static_cast<size_t>(reel);
        ASSERT_EQ(source->rngInfo().at(r) % static_cast<int32_t>(table[r].size()), round.stops[r]);
        ASSERT_EQ(*source->strips().at(r), table[r]);
        EXPECT_EQ(source->screenRowCount(reel), Math().rows);
        const auto length = static_cast<int32_t>(table[r].size());
        for (int32_t row = 0; row < Math().rows; ++row) {
            EXPECT_EQ(screen[r][static_cast<size_t>(row)],
                      table[r][static_cast<size_t>((source->rngInfo()[r] + row) % length)])
                << "reel " << reel << " row " << row;
            EXPECT_EQ(screen[r][static_cast<size_t>(row)], round.screen[static_cast<size_t>(reel * Math().rows + row)])
                << "reel " << reel << " row " << row;
        }
    }
    // A second reply moves the reels to its own stops.
    const auto next = slottest::sample::Find(
        [&](const slotmath::SpinOutcome& o) { return !o.triggered && o.base.stops != round.stops; });
    ASSERT_TRUE(SpinWith(next));
    const auto& nextTable = Math().base.tables.at(static_cast<size_t>(next.outcome.base.table));
    for (size_t r = 0; r < nextTable.size(); ++r)
        EXPECT_EQ(Screen()[r][0], nextTable[r][static_cast<size_t>(next.outcome.base.stops[r])]);
}

// What the reels read besides the result, from the models that hold it.
TEST_F(ReelDataSourceTest, TheFlagsTablesAndWinCellComeFromTheirModels) {
    const auto& setting = *init->entity->executeSetting;
    ASSERT_EQ(source->baseGameStrips().size(), static_cast<size_t>(Math().reels));
    for (size_t reel = 0; reel < source->baseGameStrips().size(); ++reel)
        EXPECT_EQ(*source->baseGameStrips()[reel], Math().base.tables.at(0).at(reel)) << "reel " << reel;

    gameState->curScene = GameScene::Base;
    ASSERT_FALSE(source->lineTable().empty());
    EXPECT_EQ(source->lineTable().size(), setting.baseGameSetting->lineTable->size());
    EXPECT_EQ(source->lineTable()[0], *(*setting.baseGameSetting->lineTable)[0]);
    gameState->curScene = GameScene::Free;
    EXPECT_EQ(source->lineTable().size(), setting.freeGameSetting->lineTable->size());
    gameState->curScene = GameScene::Gamble;
    EXPECT_TRUE(source->lineTable().empty());

    EXPECT_FALSE(source->isInGuide());
    Shared<Korvane::Slot::GuideProxy>()->isInGuide = true;
    EXPECT_TRUE(source->isInGuide());

    auto win = Shared<Korvane::Slot::WinProxy>();
    EXPECT_FALSE(source->haveWin());
    win->haveWin = true;
    win->winSymbolChangePos = engine::Vector2(3, 1);
    EXPECT_TRUE(source->haveWin());
    EXPECT_EQ(source->winSymbolChangePos(), engine::Vector2(3, 1));
    EXPECT_FALSE(source->isSpeedUp()) << "no auto-play model yet";
}

// Without an init reply or a spin the reels see nothing rather than stale or invalid data.
TEST_F(ReelDataSourceTest, NoReplyGivesEmptyReads) {
    init->entity.reset();
    EXPECT_TRUE(source->baseGameStrips().empty());
    EXPECT_TRUE(source->lineTable().empty());
    EXPECT_TRUE(source->rngInfo().empty());
    EXPECT_TRUE(source->strips().empty());
    EXPECT_EQ(source->screenRowCount(0), 0);
    EXPECT_EQ(source->screenRowCount(-1), 0);
    EXPECT_FALSE(source->isMaxTrigger());
}

}  // namespace
