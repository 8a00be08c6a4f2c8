/*
 * These tests run the game's commands, its full-screen view and its winning cell against shared
 * models, some with rounds from the devserver's own math and some with hand-made screens. The
 * fixture builds the models and the commands, and a counting listener on the same bus records
 * which messages went out. Time advances on a manual clock, so animations and fades last the same
 * number of frames on each run. A test usually fills the spin or win model, resets and executes
 * one command, then reads the models and counters.
 */
#include "core/MessageListenerAttribute.h"
#include "engine/anim/Animator.h"
#include "engine/loop/Engine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/flows/BaseAfterScatterCmd.h"
#include "slot/framework/services/sound/MixerController.h"
#include "slot/framework/tests/CommandRun.h"
#include "slot/framework/tests/ReelSceneBuilder.h"
#include "slot/framework/tests/SceneStateCommands.h"
#include "slot/framework/tests/SoundTestSupport.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/framework/win/WinWayParseCmd.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Pimmarel/AfterScatterCmd_Pimmarel.h"
#include "slot/games/Pimmarel/FeatureEvent_Pimmarel.h"
#include "slot/games/Pimmarel/FeatureProxy_Pimmarel.h"
#include "slot/games/Pimmarel/FullAnimationMediator_Pimmarel.h"
#include "slot/games/Pimmarel/FullAnimationView_Pimmarel.h"
#include "slot/games/Pimmarel/PrespinParserCmd_Pimmarel.h"
#include "slot/games/Pimmarel/WinScatterParserCmd_Pimmarel.h"
#include "slot/games/Pimmarel/WinSymbol_Pimmarel.h"

#include "tools/devserver/slotmath/SlotWire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using namespace Korvane::Slot::Pimmarel;
using Korvane::Protocol::SpecialFeatureResult;
using Korvane::Slot::GameScene;
using Korvane::Slot::GameState;
using Korvane::Slot::WinInfo;

const slotmath::SlotGame& Pimmarel() { return slottest::sample::TitleGame("200042.json"); }

constexpr int32_t kCells = 15;  // 5 reels of 3 rows

// Counts messages on the bus. Assigning {} between cases zeroes the counters while the object
// keeps its address, so the pointer given to the bus stays valid.
struct Heard {
    int fullStart = 0;
    int fullComplete = 0;
    int scatterTrigger = 0;
    void OnFullStart() { ++fullStart; }
    void OnFullComplete() { ++fullComplete; }
    void OnScatterTrigger() { ++scatterTrigger; }
};

// The M symbol (2 to 6) that covers the whole screen with the wilds and wins five of a kind; 0 if none.
int32_t FullSymbolOf(const slotmath::Round& round) {
    // Both conditions matter. A screen of 13 threes and 2 zeros covers 15 cells for symbol 3 but
    // only 2 for symbol 4, and even full cover counts only with a five-reel win.
    for (int32_t symbol = 2; symbol <= 6; ++symbol) {
        const auto covered = std::count_if(round.screen.begin(), round.screen.begin() + kCells,
                                           [symbol](uint8_t id) { return id == symbol || id == 0; });
        const bool five = std::any_of(round.wayWins.begin(), round.wayWins.end(), [symbol](const slotmath::WayWin& w) {
            return w.symbol == symbol && w.reels == 5;
        });
        if (covered == kCells && five) return symbol;
    }
    return 0;
}

// Makes one feature result by hand. A null name leaves specialHitInfo empty, and each pair in
// cells is a reel and a row to mark in an otherwise false grid of 5 by 3.
SpecialFeatureResult Hit(const char* name, int64_t win, std::vector<std::pair<int, int>> cells = {}) {
    SpecialFeatureResult result;
    if (name) result.specialHitInfo = name;
    result.specialScreenWin = win;
    result.specialScreenHitData.emplace(5, std::vector<bool>(3, false));
    for (auto [reel, row] : cells)
        (*(*result.specialScreenHitData)[static_cast<size_t>(reel)])[static_cast<size_t>(row)] = true;
    return result;
}

// Holds the commands as plain members and the models as shared objects, so a test can change a
// model and see the command react.
class PimmarelFeatureTest : public slottest::SpinModelFixture {
protected:
    void SetUp() override {
        SpinModelFixture::SetUp();
        // Each frame is a sixtieth of a second, so a limit of 600 frames is ten seconds of game
        // time.
        engine::Engine::UseManualClock(1.0f / 60);
        features = Shared<FeatureProxy_Pimmarel>();
        wins = Shared<Korvane::Slot::WinProxy>();
        mediator = Shared<FullAnimationMediator_Pimmarel>();
        bus = Shared<IListener>();
        bus->AddListener(&heard);
        // The commands are set up last, once the models and the bus they work with exist.
        for (Korvane::ICommand* command : Commands()) command->Setup();
    }
    // Runs in the reverse sense of SetUp: the commands sleep first, then the hosts go, and the
    // listener leaves the bus before the bus is released. The two hosts exist only in tests that
    // made them.
    void TearDown() override {
        for (Korvane::ICommand* command : Commands()) command->Sleep();
        if (fullHost) engine::Object::DestroyImmediate(fullHost.Get());
        if (mixerHost) engine::Object::DestroyImmediate(mixerHost.Get());
        bus->RemoveListener(&heard);
        features.reset();
        wins.reset();
        mediator.reset();
        bus.reset();
        SpinModelFixture::TearDown();
    }
    std::vector<Korvane::ICommand*> Commands() { return {&waysParse, &scatter, &after, &music}; }

    // The reply's free round `index` (from 0; any in the base scene) as the data step on to it, its
    // ways parsed.
    void TakeRound(const std::shared_ptr<Korvane::Protocol::SpinResponseEntity>& reply, int32_t index,
                   GameScene sceneNow) {
        gameState->curScene = sceneNow;
        wins->Clear();
        // SetData moves on by one round, so the index is set one short: round 0 is prepared with
        // -1.
        spin->SetfreeResultIndex(index - 1);
        // The parse is reset before SetData because the data arriving is what makes it run; no
        // test here executes it by hand.
        waysParse.DoReset();
        spin->SetData(reply);
    }
    // The free scene's full-screen view: a background and an animation whose clips last two seconds.
    FullAnimationView_Pimmarel& BuildFullView(std::vector<FullAnimationView_Pimmarel::FullSetting> setting) {
        // The host stays inactive until the view has its background, animation and settings, and
        // is switched on as the last step.
        fullHost = engine::GameObject::Create("FullAnimation");
        fullHost->SetActive(false);
        auto* view = fullHost->AddComponent<FullAnimationView_Pimmarel>();
        engine::GameObject* background = engine::GameObject::Create("Background");
        background->transform()->SetParent(fullHost->transform());
        background->SetActive(false);
        engine::GameObject* animation = engine::GameObject::Create("Animation");
        animation->transform()->SetParent(fullHost->transform());
        auto* symbol = animation->AddComponent<Korvane::Slot::SymbolView>();
        symbol->foreground = animation->AddComponent<engine::SpriteRenderer>();
        // Only the first three full clips have a state here, though EveryM names five. A test that
        // plays M4 or M5 needs its state added.
        animation->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(
            ReelFixture::StatesOf({{"Idle", 0.0f}, {"Full_M1", 2.0f}, {"Full_M2", 2.0f}, {"Full_M3", 2.0f}}));
        view->background = background;
        view->fullAnimation = symbol;
        view->setting = std::move(setting);
        fullHost->SetActive(true);
        return *view;
    }
    // Symbol ids start at 2 for M1, hence m + 1: the entry at index 1 is symbol 3 with clip
    // Full_M2. All of them need the full 15 cells.
    static std::vector<FullAnimationView_Pimmarel::FullSetting> EveryM() {
        std::vector<FullAnimationView_Pimmarel::FullSetting> all;
        for (int32_t m = 1; m <= 5; ++m)
            all.push_back({m + 1, 15, "Full_M" + std::to_string(m), "Sound_FullM" + std::to_string(m)});
        return all;
    }
    // Cell k lies on reel k in the top row, and only the first is added with the flag set. The ids
    // may mix in wilds, and combo is given separately, so it need not match the number of cells.
    static WinInfo Ways(int32_t symbol, int32_t combo, std::vector<int32_t> ids) {
        WinInfo win;
        win.winSymbol = symbol;
        win.winCombo = combo;
        for (size_t k = 0; k < ids.size(); ++k) win.AddCell(ids[k], static_cast<int32_t>(k), 0, k == 0);
        return win;
    }

    std::shared_ptr<FeatureProxy_Pimmarel> features;
    std::shared_ptr<Korvane::Slot::WinProxy> wins;
    std::shared_ptr<FullAnimationMediator_Pimmarel> mediator;
    std::shared_ptr<IListener> bus;
    Heard heard;
    engine::Ref<engine::GameObject> fullHost;
    engine::Ref<engine::GameObject> mixerHost;
    Korvane::Slot::WinWayParseCmd waysParse;
    WinScatterParserCmd_Pimmarel scatter;
    AfterScatterCmd_Pimmarel after;
    PrespinParserCmd_Pimmarel music;
};

// A plain base round, the first after a restart or after the free game, has no full-screen view
// in its scene and hears no second data setup: its AfterScatter state still ends, win or no win.
TEST_F(PimmarelFeatureTest, TheBaseScenesAfterScatterEndsOnAPlainRoundWithOrWithoutAWin) {
    bus->RemoveListener(&heard);  // no one hears the full-screen start in the base scene
    // The commands come from the base scene's own data rather than from the fixture, so the test
    // covers how that scene is put together.
    const slottest::SceneStateMachines base("200042/PimmarelBase.scene.json");
    ASSERT_EQ(base.count(), 1u);
    const auto prespinParse = base.Find<Korvane::Slot::WinWayParseCmd>(GameState::Prespin);
    const auto afterScatter = base.Commands(GameState::AfterScatter);
    ASSERT_TRUE(prespinParse);
    // The state holds the game's command and the framework's, and the loop below requires both to
    // finish.
    ASSERT_TRUE(base.Find<AfterScatterCmd_Pimmarel>(GameState::AfterScatter));
    ASSERT_TRUE(base.Find<Korvane::Slot::BaseAfterScatterCmd>(GameState::AfterScatter));
    prespinParse->Setup();
    for (const auto& command : afterScatter) command->Setup();

    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "a round with a win" : "a round without one");
        // Fewer than two scatters and no trigger make the round plain, and the last condition
        // picks a paying or a non-paying one.
        const auto played = slottest::sample::FindIn(Pimmarel(), [won](const slotmath::SpinOutcome& outcome) {
            return !outcome.triggered && outcome.base.scatterCount < 2 && (outcome.base.wayWin > 0) == won;
        });
        gameState->curScene = GameScene::Base;
        gameState->curState = GameState::Prespin;
        wins->Clear();
        prespinParse->DoReset();
        // There is no Execute for the parse: the data alone must complete it and set haveWin.
        spin->SetData(Reply(played));
        EXPECT_TRUE(prespinParse->isJobComplete());
        EXPECT_EQ(wins->haveWin, won);
        prespinParse->Sleep();

        gameState->preState = GameState::ShowScatter;
        gameState->curState = GameState::AfterScatter;
        // All commands are reset before the first executes, so a completion seen below belongs to
        // this round and not to the one before.
        for (const auto& command : afterScatter) command->DoReset();
        for (const auto& command : afterScatter) command->Execute(nullptr);
        for (const auto& command : afterScatter) EXPECT_TRUE(command->isJobComplete()) << typeid(*command).name();
        EXPECT_EQ(gameState->nextState, GameState::ShowAllWin);
        for (const auto& command : afterScatter) command->Sleep();
    }
}

TEST_F(PimmarelFeatureTest, RespinAndFreeGameTriggersBothLeadIntoTheFreeSceneWithTheirCellsAndCredit) {
    // The credit shows which entry was taken: 120 and not 7 when a no-hit entry comes first, 300
    // and not 9 when a nameless one does.
    const struct {
        const char* name;
        std::vector<SpecialFeatureResult> results;
        GameScene sceneNow;
        bool triggers;
        int64_t credit;
    } cases[] = {
        {"a respin after a no-hit entry",
         {Hit("noSpecialHit", 7), Hit("reSpin_02", 120, {{0, 1}})},
         GameScene::Base,
         true,
         120},
        {"an entry without a name is skipped",
         {Hit(nullptr, 9), Hit("freeGame_03", 300, {{2, 0}})},
         GameScene::Base,
         true,
         300},
        {"a fourth free game is not this title's", {Hit("freeGame_04", 300, {{2, 0}})}, GameScene::Base, false, 0},
        {"a retrigger inside the free scene", {Hit("freeGame_01", 50, {{1, 2}})}, GameScene::Free, true, 50},
    };
    // Indexed by reel, then row. The wild is at reel 1, row 1, and symbol 1 stands at reel 0 row
    // 1, reel 1 row 2 and reel 2 row 0.
    spin->screenSymbol = {{7, 1, 8}, {9, 0, 1}, {1, 10, 11}, {7, 7, 7}, {8, 8, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        heard = {};
        wins->Clear();
        gameState->curScene = c.sceneNow;
        // None is a value the command does not write, so any request for a scene or state shows
        // up.
        gameState->nextScene = GameScene::None;
        gameState->nextState = GameState::None;
        spin->specialFeatureResult = c.results;
        slottest::RunOnce(scatter);
        // A trigger keeps the job open until its show has ended; without one the job is already
        // done.
        EXPECT_EQ(scatter.isJobComplete(), !c.triggers);
        EXPECT_EQ(heard.scatterTrigger, c.triggers ? 1 : 0);
        if (!c.triggers) continue;
        ASSERT_TRUE(wins->scatterInfo);
        EXPECT_EQ(wins->scatterInfo->nextScene, GameScene::Free);
        EXPECT_EQ(wins->scatterInfo->winInfo.lineIndex, -1);
        EXPECT_EQ(wins->scatterInfo->winInfo.winCredit, c.credit);
        // Stands in for the trigger's show, which would send this message when it ends.
        bus->Broadcast(Korvane::Slot::WinEvent::ON_SCATTER_TRIGGER_COMPLETE);
        EXPECT_TRUE(scatter.isJobComplete());
        // A retrigger is already in the free scene, so the job completes but no transition is
        // requested.
        const bool moves = c.sceneNow != GameScene::Free;
        EXPECT_EQ(gameState->nextScene, moves ? GameScene::Free : GameScene::None);
        EXPECT_EQ(gameState->nextState, moves ? GameState::Transition : GameState::None);
    }

    // A wild among the trigger's cells shows as the wild scatter, other symbols as they are.
    const WinInfo cells = scatter.ParseScatterWinInfo(Hit("freeGame_01", 40, {{0, 0}, {1, 1}, {2, 0}}));
    // Cells come out by reel: 7 unchanged, the wild 0 as 13, and symbol 1 unchanged.
    ASSERT_EQ(cells.winSymbolPos.size(), 3u);
    EXPECT_EQ(cells.winSymbolPos[0].id, 7);
    EXPECT_EQ(cells.winSymbolPos[1].id, 13);
    EXPECT_EQ(cells.winSymbolPos[1].positions.x, 1);
    EXPECT_EQ(cells.winSymbolPos[1].positions.y, 1);
    EXPECT_EQ(cells.winSymbolPos[2].id, 1);
}

TEST_F(PimmarelFeatureTest, ADevserverTriggerGoesToTheFreeSceneExceptInARoundAtTheMostRetriggers) {
    // At least three scatters, so the number of cells can be compared with the math's own count.
    const auto played = slottest::sample::FindIn(Pimmarel(), [](const slotmath::SpinOutcome& outcome) {
        return outcome.triggered && outcome.base.scatterCount >= 3;
    });
    const auto reply = Reply(played);
    TakeRound(reply, 0, GameScene::Base);
    slottest::RunOnce(scatter);
    EXPECT_FALSE(scatter.isJobComplete());
    ASSERT_TRUE(wins->scatterInfo);
    // Credit and cells are checked against the math that made the reply, not against fixed
    // numbers.
    EXPECT_EQ(wins->scatterInfo->winInfo.winCredit, played.outcome.base.scatterWin);
    EXPECT_EQ(static_cast<int32_t>(wins->scatterInfo->winInfo.winSymbolPos.size()), played.outcome.base.scatterCount);
    // No completion message was sent, so the command is put to sleep while still waiting, before
    // the second round is loaded.
    scatter.Sleep();

    // The same free round read as the round at the most retriggers: even a free-game hit is ignored.
    const auto atMost = slottest::sample::WithFreeRound(played, 0, [](slotmath::wire::Json& round) {
        // The round carries both the flag and a hit that would otherwise trigger. Without the hit,
        // the quiet result would prove nothing.
        round["displayLogicInfo"]["maxTriggerCountFlag"] = true;
        round["specialFeatureResult"] = slotmath::wire::Json::array(
            {{{"specialHitInfo", "freeGame_01"}, {"specialScreenHitData", nullptr}, {"specialScreenWin", 0}}});
    });
    TakeRound(Reply(atMost), 0, GameScene::Free);
    ASSERT_TRUE(spin->isMaxTrigger());
    // The first half already counted one trigger, so the counter starts again from zero.
    heard = {};
    slottest::RunOnce(scatter);
    EXPECT_TRUE(scatter.isJobComplete());
    EXPECT_EQ(heard.scatterTrigger, 0);
}

TEST_F(PimmarelFeatureTest, TheScreenCountTakesTheSymbolAndTheWildsOnceEach) {
    // Symbol 3 appears three times and the wild twice, giving 5. Asking for the wild itself gives
    // 2 and not 4, and the absent symbol 6 still gets the 2 wilds.
    spin->screenSymbol = {{3, 3, 7}, {0, 3, 8}, {9, 0, 10}, {11, 12, 7}, {8, 9, 10}};
    EXPECT_EQ(features->GetSymbolCountInScreen(3), 5);
    EXPECT_EQ(features->GetSymbolCountInScreen(0), 2);
    EXPECT_EQ(features->GetSymbolCountInScreen(6), 2);
    wins->winParseData.emplace();
    // The first win has a combo of 4 and the second of 5, so only symbol 7 is five of a kind.
    wins->winParseData->winInfos = {Ways(3, 4, {3, 3, 3, 3}), Ways(7, 5, {7, 7, 7, 7, 7})};
    EXPECT_FALSE(features->GetSymbolIsFiveOfKind(3));
    EXPECT_TRUE(features->GetSymbolIsFiveOfKind(7));
}

// A free round of the devserver whose stacks fill the screen with one M symbol and the wilds: its
// animation plays its two seconds between the start and end messages, then the first win of that
// symbol shows its full pictures and its wilds stay wilds.
TEST_F(PimmarelFeatureTest, AFullScreenFreeRoundPlaysItsAnimationThenDrawsItsWinWithFullPictures) {
    // Full screens are rare: a devserver free game whose first round lands 13 M2 and 2 wilds, paid
    // by the title's own math.
    slottest::sample::FreeRoundPlayed found{
        slottest::sample::FindIn(Pimmarel(), [](const slotmath::SpinOutcome& outcome) { return outcome.triggered; }),
        0};
    // Fifteen cells of symbol 3 with two replaced by wilds leave the 13 and 2 that are wanted.
    std::array<uint8_t, kCells> cells{};
    cells.fill(3);
    cells[4] = 0;
    cells[11] = 0;
    slotmath::FreeRound& landed = found.spin.outcome.free.rounds.front();
    // The round keeps its screen and the shown cells separately, so both receive the same picture.
    std::copy(cells.begin(), cells.end(), landed.round.screen.begin());
    std::copy(cells.begin(), cells.end(), landed.shown.begin());
    // The wins still belong to the screen that was found, so they are worked out again for the new
    // one.
    Pimmarel().Evaluation().Evaluate(landed.round, 1, found.spin.outcome.totalBet, 1);
    // Stops the test here if the built screen is not a full one, rather than failing later in the
    // animation checks.
    ASSERT_EQ(FullSymbolOf(landed.round), 3);
    // The reply text was written before the screen changed, so it is made again from the edited
    // outcome.
    found.spin.text = slotmath::wire::SpinResponseEntity(
                          slotmath::wire::SpinResult(found.spin.outcome.TotalWin(),
                                                     slotmath::wire::BaseGameResult(Pimmarel(), found.spin.outcome),
                                                     slotmath::wire::FeatureGameResult(Pimmarel(), found.spin.outcome)),
                          found.spin.gameSeq, found.spin.credit, found.spin.beforeCredit, found.spin.outcome.TotalWin())
                          .dump();
    const int32_t symbol = FullSymbolOf(found.Round().round);
    FullAnimationView_Pimmarel& view = BuildFullView(EveryM());
    TakeRound(Reply(found.spin), static_cast<int32_t>(found.round), GameScene::Free);
    ASSERT_TRUE(wins->haveWin);
    // The iterator is used again after the animation. It stays valid because the command changes
    // ids in place and does not resize the list.
    const auto first = std::find_if(wins->winParseData->winInfos.begin(), wins->winParseData->winInfos.end(),
                                    [symbol](const WinInfo& w) { return w.winSymbol == symbol; });
    ASSERT_NE(first, wins->winParseData->winInfos.end());
    // A copy, because the command overwrites these ids and the comparison needs the old ones.
    const std::vector<Korvane::Slot::WinSymbolInfo> before = first->winSymbolPos;

    const float start = engine::Time::time();
    after.DoReset();
    after.Execute(nullptr);
    // These checks hold as soon as Execute returns: the view answers the start message within the
    // broadcast, and only the end is left to the clock.
    EXPECT_EQ(heard.fullStart, 1);
    EXPECT_FALSE(after.isJobComplete());
    EXPECT_EQ(view.Playing(), symbol);
    EXPECT_TRUE(view.background->activeSelf());
    EXPECT_TRUE(features->isFullScreen);
    EXPECT_EQ(features->fullSymbol, symbol);
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return after.isJobComplete(); }, engine::RunLimit::Frames(600)));
    // The tolerance of 0.05 seconds is three frames, enough for the end to fall on a frame
    // boundary.
    EXPECT_NEAR(engine::Time::time() - start, 2.0f, 0.05f);
    EXPECT_EQ(heard.fullComplete, 1);
    EXPECT_FALSE(view.background->activeSelf());
    EXPECT_EQ(view.Playing(), -1);
    // The flag is down again once the win has been rewritten, so a later round cannot pick it up.
    EXPECT_FALSE(features->isFullScreen);
    ASSERT_EQ(first->winSymbolPos.size(), before.size());
    for (size_t k = 0; k < before.size(); ++k) {
        // For symbol 3 this is 3 - 2 + 14 = 15; wilds keep their 0.
        const int32_t expected = before[k].id == symbol ? symbol - 2 + 14 : before[k].id;
        EXPECT_EQ(first->winSymbolPos[k].id, expected) << "cell " << k;
        EXPECT_TRUE(before[k].id == symbol || before[k].id == 0) << "only the symbol and wilds";
    }
    // Its other wins keep their pictures.
    for (auto win = wins->winParseData->winInfos.begin(); win != wins->winParseData->winInfos.end(); ++win) {
        // Ids from 14 up are full pictures, so every other win must stay below that.
        if (win == first) continue;
        for (const auto& cell : win->winSymbolPos) EXPECT_LT(cell.id, 14);
    }
}

TEST_F(PimmarelFeatureTest, TheFirstFittingSettingPlaysAndWithoutFiveOfAKindNonePlays) {
    // 13 M2 and 2 wilds.
    spin->screenSymbol = {{3, 3, 3}, {3, 0, 3}, {3, 3, 3}, {3, 3, 0}, {3, 3, 3}};
    // The screen gives symbol 3 a count of 15. A setting of 13 therefore fits as well as one of
    // 15, and the earlier entry is taken, while 16 cannot be reached.
    const struct {
        const char* name;
        std::vector<FullAnimationView_Pimmarel::FullSetting> setting;
        int32_t combo;
        int32_t plays;  // the setting's clip that plays, by index; -1: none
    } cases[] = {
        {"the M2 animation", EveryM(), 5, 1},
        {"no five of a kind", EveryM(), 4, -1},
        {"two fitting, the first", {{3, 13, "Full_M3", "x"}, {3, 15, "Full_M2", "y"}}, 5, 0},
        {"not enough cells", {{3, 16, "Full_M2", "y"}}, 5, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        heard = {};
        // Each case has its own view, removed at the end of the loop, so that only one view
        // answers the start message.
        FullAnimationView_Pimmarel& view = BuildFullView(c.setting);
        wins->winParseData.emplace();
        // The win of symbol 7 comes first to show that the search passes over wins of other
        // symbols and leaves them unchanged.
        wins->winParseData->winInfos = {Ways(7, 3, {7, 7, 7}), Ways(3, c.combo, {3, 0, 3, 3, 3})};
        // No parse runs in this test, so the flag that sends the command down the animation path
        // is set by hand.
        wins->haveWin = true;
        after.DoReset();
        after.Execute(nullptr);
        EXPECT_EQ(after.isJobComplete(), c.plays < 0) << "none plays: the wins go on at once";
        EXPECT_EQ(heard.fullStart, 1);
        if (c.plays >= 0) {
            EXPECT_EQ(view.Playing(), 3);
            ASSERT_TRUE(engine::Engine::RunUntil([&] { return after.isJobComplete(); }, engine::RunLimit::Frames(600)));
        }
        // The end message is sent once either way, even when nothing plays.
        EXPECT_EQ(heard.fullComplete, 1);
        const std::vector<int32_t> ids = [&] {
            std::vector<int32_t> out;
            for (const auto& cell : wins->winParseData->winInfos[1].winSymbolPos) out.push_back(cell.id);
            return out;
        }();
        // The threes become 15 and the wild in second place stays 0; with no animation the ids are
        // left as they were.
        EXPECT_EQ(ids,
                  c.plays >= 0 ? std::vector<int32_t>({15, 0, 15, 15, 15}) : std::vector<int32_t>({3, 0, 3, 3, 3}));
        EXPECT_EQ(wins->winParseData->winInfos[0].winSymbolPos[0].id, 7);
        engine::Object::DestroyImmediate(fullHost.Get());
    }

    // A round without a win raises no message and ends at once.
    heard = {};
    wins->Clear();
    slottest::RunOnce(after);
    EXPECT_TRUE(after.isJobComplete());
    EXPECT_EQ(heard.fullStart, 0);
    // Wild scatters among the wins become wilds.
    wins->winParseData.emplace();
    // haveWin is still false after Clear, which shows that wild scatters are turned back even on
    // the path without a win: 13, 8, 13 becomes 0, 8, 0.
    wins->winParseData->winInfos = {Ways(8, 3, {13, 8, 13})};
    slottest::RunOnce(after);
    EXPECT_EQ(wins->winParseData->winInfos[0].winSymbolPos[0].id, 0);
    EXPECT_EQ(wins->winParseData->winInfos[0].winSymbolPos[1].id, 8);
    EXPECT_EQ(wins->winParseData->winInfos[0].winSymbolPos[2].id, 0);
}

TEST_F(PimmarelFeatureTest, TheFreeGamesMusicIsTheTrackOfTheHighestRoundReachedAndIsNotRestarted) {
    // Both clips last 30 seconds, far longer than the test runs, so no track ends by itself.
    mixerHost = slottest::MixerWith({slottest::Clip("A", 30), slottest::Clip("B", 30)});
    const std::shared_ptr<Korvane::SoundService> sound =
        mixerHost->GetComponent<Korvane::MixerController>()->soundService;
    ASSERT_TRUE(sound);
    // Replaces the command's service with the one of the mixer built here, whose audio source can
    // be inspected.
    music.soundService = sound;
    // Highest threshold first, as the command expects. Round 12 meets both entries and must stop
    // at B.
    music.setting = {{10, "B"}, {5, "A"}};
    spin->roundInfo.emplace();
    const struct {
        int32_t round;
        const char* track;  // playing once the fades end; "" none
    } rounds[] = {{3, ""}, {7, "A"}, {8, "A"}, {12, "B"}};
    for (const auto& r : rounds) {
        SCOPED_TRACE(r.round);
        spin->roundInfo->roundNumber = r.round;
        // Taken just before the command runs. The clock does not move in between, so an exact
        // match in round 8 means the track was not restarted.
        const auto before = sound->GetBGMSoundBehavior()->audioSource()->time();
        slottest::RunOnce(music);
        EXPECT_TRUE(music.isJobComplete());
        if (r.round == 8) {
            EXPECT_EQ(sound->GetBGMSoundBehavior()->audioSource()->time(), before) << "the same track plays on";
        }
        // Name and volume are read only after this run, which leaves time for the old track to
        // fade and the new one to reach full volume.
        engine::Engine::RunFor(1.2f);
        EXPECT_EQ(sound->GetCurrentBGMName(), r.track);
        if (*r.track) {
            EXPECT_TRUE(sound->IsPlayBGM());
            EXPECT_NEAR(sound->GetBGMSoundBehavior()->audioSource()->volume(), 1.0f, 0.01f);
        }
    }
}

TEST_F(PimmarelFeatureTest, AWinCellRaisesAChosenSymbolOnceAndReturnsToItsOwnOrder) {
    engine::GameObject* cellObject = engine::GameObject::Create("Cell");
    auto* cell = cellObject->AddComponent<WinSymbol_Pimmarel>();
    cell->foreground = cellObject->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* bg = engine::GameObject::Create("Bg");
    bg->transform()->SetParent(cellObject->transform());
    cell->background = bg->AddComponent<engine::SpriteRenderer>();
    // Symbols 14 and 2 are listed with different raises, while 8 and 9 are not listed and stand
    // for ordinary symbols.
    cell->showWinSetting = {{14, 30}, {2, 10}};
    cell->SetSortingOrder(20);
    const auto orders = [cell] {
        return std::make_pair(cell->background->sortingOrder(), cell->foreground->sortingOrder());
    };
    ASSERT_EQ(orders(), std::make_pair(20, 21));
    // Repeated passes would reveal a drift: if the raised order were ever saved as the base, the
    // numbers would climb from pass to pass.
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        cell->SetSymbolID(14);
        EXPECT_EQ(orders(), std::make_pair(50, 51));
        // Symbol 2 has its own raise of 10, but the cell is already up by 30 and stays at 50
        // instead of moving to 30 or 60.
        cell->SetSymbolID(2);
        EXPECT_EQ(orders(), std::make_pair(50, 51)) << "a raised cell stays where it is";
        cell->SetSymbolID(8);
        EXPECT_EQ(orders(), std::make_pair(20, 21));
        EXPECT_EQ(cell->lastOrder, -1);
        // A second unlisted symbol finds nothing saved and must not move the cell again.
        cell->SetSymbolID(9);
        EXPECT_EQ(orders(), std::make_pair(20, 21));
    }
    engine::Object::DestroyImmediate(cellObject);
}

}  // namespace

// The attributes connect each counter to its message; without this registration AddListener would
// have no handlers to find on Heard.
ENGINE_TYPE(Heard, "PimmarelTest.Heard") {
    using Korvane::Slot::Pimmarel::FeatureEvent_Pimmarel;
    type.Method("OnFullStart", &Heard::OnFullStart,
                {MessageListenerAttribute(FeatureEvent_Pimmarel::OnFullAnimationStart)})
        .Method("OnFullComplete", &Heard::OnFullComplete,
                {MessageListenerAttribute(FeatureEvent_Pimmarel::OnFullAnimationComplete)})
        .Method("OnScatterTrigger", &Heard::OnScatterTrigger,
                {MessageListenerAttribute(Korvane::Slot::WinEvent::ON_SCATTER_TRIGGER)});
}
