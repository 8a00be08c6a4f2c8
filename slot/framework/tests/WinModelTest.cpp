/*
 * Checks how a win multiple becomes a big-win level, which level table each scene uses, how lobby
 * rows overwrite a table's thresholds, and what state a cleared win model is left in. The tests
 * build small tables in memory, hand them to the scrolling proxy or to the parser command, and
 * read the outcome from the same objects. The agent is installed and the game loaded through the
 * bridge before the shared proxy is fetched.
 */
#include "slot/framework/agent/SlotAgent.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/framework/win/WinScrollSettingParserCmd.h"
#include "slot/framework/winmodel/ScrollingProxy.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "ui/widgets/ScrollingDataCollection.h"

#include <limits>
#include <memory>

namespace {

using Korvane::Slot::GameScene;
using Korvane::Slot::ScrollingProxy;
using Korvane::Slot::WinScrollingSetting;

// Makes one level per multiple, in the order given. With a first effect other than None,
// successive levels take successive enum values, so the result depends on the order of the
// enumerators; with None the effect type keeps its default.
std::shared_ptr<WinScrollingSetting> Table(std::initializer_list<float> multiples,
                                           WinScrollType firstEffect = WinScrollType::None) {
    auto table = std::make_shared<WinScrollingSetting>();
    int32_t effect = static_cast<int32_t>(firstEffect);
    for (float multiple : multiples) {
        WinScrollingSetting::ScrollingSetting level;
        level.multiple = multiple;
        if (firstEffect != WinScrollType::None) level.winEffectType = static_cast<WinScrollType>(effect++);
        table->settings.push_back(level);
    }
    return table;
}

class WinModelTest : public slottest::SlotSceneFixture {
protected:
    void SetUp() override {
        SlotSceneFixture::SetUp();
        Korvane::Slot::SlotAgent::Install();
        GameBridge::Instance()->SwitchSlotGameProvider();
        GameBridge::Instance()->Load();
        scrolling = Shared<ScrollingProxy>();
    }
    void TearDown() override {
        // The fixture object outlives this call, so its reference to the proxy is dropped before
        // the base fixture takes the scene down.
        scrolling.reset();
        SlotSceneFixture::TearDown();
    }
    std::shared_ptr<ScrollingProxy> scrolling;
};

TEST_F(WinModelTest, TheBigWinLevelIsTheHighestReachedAndLevelZeroBelowTheFirst) {
    // The lookup yields the last threshold that the multiple reaches: 24.99 passes 5 and 10 but
    // not 25, so level 10 is expected. NaN compares false with every threshold and, like a
    // negative multiple, ends at the first level instead of null.
    scrolling->baseScrollingSetting = Table({5, 10, 25, 50});
    const struct {
        float multiple;
        float level;
    } cases[] = {
        {0, 5},
        {4.99f, 5},
        {5, 5},
        {10, 10},
        {24.99f, 10},
        {25, 25},
        {50, 50},
        {1000, 50},
        {-3, 5},
        {std::numeric_limits<float>::quiet_NaN(), 5},
        {std::numeric_limits<float>::infinity(), 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "multiple " << c.multiple);
        const auto* level = scrolling->GetScrollingSetting(c.multiple);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->multiple, c.level);
    }
}

TEST_F(WinModelTest, TheFreeSceneUsesTheFreeTableAndACustomTableEveryScene) {
    // The probe value 15 lies between 10 and 20, so the tables answer differently: the base table
    // gives its level 10, the free table only its level 0.
    scrolling->baseScrollingSetting = Table({0, 10});
    scrolling->freeScrollingSetting = Table({0, 20});
    auto& state = *scrolling->gameStateProxy;
    const struct {
        GameScene scene;
        float expected;
    } cases[] = {{GameScene::Base, 10}, {GameScene::Free, 0}, {GameScene::Link, 10}, {GameScene::LuckyDraw, 10}};
    for (const auto& c : cases) {
        state.curScene = c.scene;
        EXPECT_EQ(scrolling->GetScrollingSetting(15)->multiple, c.expected) << Korvane::Slot::GameSceneName(c.scene);
    }
    scrolling->SetCustomScrollingSetting(Table({0, 12}));
    for (GameScene scene : {GameScene::Base, GameScene::Free}) {
        state.curScene = scene;
        EXPECT_EQ(scrolling->GetScrollingSetting(15)->multiple, 12);
    }
    // Null removes the custom table. The loop above ended in the Free scene, so the free table is
    // the one expected back.
    scrolling->SetCustomScrollingSetting(nullptr);
    EXPECT_EQ(scrolling->scrollingSetting(), scrolling->freeScrollingSetting) << "the scene rule again";
    state.curScene = GameScene::Base;

    // An empty table has no first level to fall back on, so the lookup returns null and logs an
    // error.
    scrolling->baseScrollingSetting = std::make_shared<WinScrollingSetting>();
    EXPECT_EQ(scrolling->GetScrollingSetting(3), nullptr);
    EXPECT_TRUE(log.Contains("no big-win level", engine::LogLevel::Error));
}

TEST_F(WinModelTest, TheLobbysThresholdsPatchTheSharedLevelsTheyNameAndTheLastRowWins) {
    Korvane::Slot::WinScrollSettingParserCmd cmd;
    Injector::Inject(&cmd);
    auto base = Table({0, 10, 25, 50}, WinScrollType::Amazing);  // Amazing, BigWin, MegaWin, SuperWin
    base->settings[0].winEffectType = WinScrollType::None;       // a designer-only level
    cmd.baseGameWinScrollingSetting = base;
    cmd.freeGameWinScrollingSetting = Table({0, 5});
    cmd.Execute(nullptr);
    EXPECT_TRUE(cmd.isJobComplete());
    EXPECT_EQ(base->settings[1].multiple, 10) << "no lobby rows: the designer values stay";

    // Rows find their level by effect type, not by position. BigWin names the level at index 1,
    // which gets 3 and then 7 from the later row. The None row must not match the designer-only
    // level, whose type is None too: its multiple stays 0 and does not become 1. The free list
    // stays unset.
    ScrollingDataCollection rows;
    rows.baseGameScrollingData = std::vector<ScrollingData>{
        {3, true, WinScrollType::BigWin, WinEmitterType::None},
        {7, false, WinScrollType::BigWin, WinEmitterType::None},      // a later row for the same level
        {99, true, WinScrollType::KorvaneWin, WinEmitterType::None},  // names no level
        {1, true, WinScrollType::None, WinEmitterType::None},
    };
    cmd.slotAgentProxy->LobbyToGameData().scrollingData = rows;
    // The first run left the job complete, so the flag is taken back before the command runs
    // again.
    cmd.SetisJobComplete(false);
    cmd.Execute(nullptr);
    ASSERT_EQ(cmd.runtimeBaseGameWinScrollingSetting, base) << "the asset's shared instance is patched";
    EXPECT_EQ(base->settings[1].multiple, 7);
    EXPECT_FALSE(base->settings[1].saveToHonorWall);
    EXPECT_EQ(base->settings[0].multiple, 0) << "a level with no effect type keeps its value";
    EXPECT_EQ(base->settings[2].multiple, 25);
    EXPECT_FALSE(cmd.runtimeFreeGameWinScrollingSetting) << "no free rows: the free table is left alone";

    // The lobby data held four base rows and no free list until now, so five base rows and a
    // present free list show that the call replaced it.
    cmd.SetDummyScrollingSetting();
    const auto& dummy = cmd.slotAgentProxy->LobbyToGameData().scrollingData;
    ASSERT_TRUE(dummy && dummy->baseGameScrollingData && dummy->freeGameScrollingData);
    EXPECT_EQ(dummy->baseGameScrollingData->size(), 5u);
    EXPECT_EQ((*dummy->baseGameScrollingData)[4].winScrollType, WinScrollType::KorvaneWin);
    EXPECT_EQ((*dummy->freeGameScrollingData)[3].winEmitterType, WinEmitterType::Level_4);
}

TEST_F(WinModelTest, ClearingTheWinModelMarksNoWinBeingShown) {
    Korvane::Slot::WinProxy wins;
    EXPECT_EQ(wins.curWinInfoIndex, 0);
    wins.haveWin = true;
    // The optional members are filled first, so that their being empty afterwards is the work of
    // Clear.
    wins.winParseData.emplace().winInfos.emplace_back();
    wins.scatterInfo.emplace();
    wins.Clear();
    EXPECT_FALSE(wins.haveWin);
    EXPECT_FALSE(wins.winParseData);
    EXPECT_FALSE(wins.scatterInfo);
    // Zero is the index of the first win and also the value in a fresh proxy, so the cleared state
    // needs -1 to differ from it.
    EXPECT_EQ(wins.curWinInfoIndex, -1);
    // The temporary table dies at the end of this statement; auto takes a copy of the level, which
    // stays valid.
    auto level = Table({2})->settings[0];
    level.duration = 3;
    EXPECT_EQ(level.Clone().duration, 3);
    EXPECT_EQ(WinScrollingSetting::ScrollingSetting{}.emitterType, WinEmitterType::None);
}

}  // namespace
