/*
 * Checks the respin feature from its model rules up to its views. The plain tests feed handmade
 * records to a FeatureProxy; the fixture's tests take spins from the devserver's math, pass them
 * in as replies, run the commands by hand in game order and compare proxies, balance and screens
 * with the math's own outcome. Commands and views meet through shared proxies and the event bus,
 * so a step's data must be set before its event is broadcast. Time is a manual clock that the
 * tests move on, and reused commands get a DoReset before they run again.
 */
#include "engine/anim/Animator.h"
#include "engine/loop/Engine.h"
#include "engine/runtime/Log.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/tests/SampleReplies.h"
#include "slot/framework/tests/ShippedSceneParts.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/games/Quibbert/ChangeFreeGameStripCmd.h"
#include "slot/games/Quibbert/FeatureEvent.h"
#include "slot/games/Quibbert/FreeInitFlow_Quibbert.h"
#include "slot/games/Quibbert/LockSymbolControlView.h"
#include "slot/games/Quibbert/LockSymbolView.h"
#include "slot/games/Quibbert/LuckyWheelStartCmd.h"
#include "slot/games/Quibbert/LuckyWheelView.h"
#include "slot/games/Quibbert/ParseCmds.h"
#include "slot/games/Quibbert/RespinCmds.h"
#include "slot/games/Quibbert/RespinTimesView.h"
#include "tools/devserver/slotmath/mechanics/LockRespin.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <stdexcept>

namespace {

using namespace Korvane::Slot::Quibbert;
using Grid = FeatureProxy::Grid;
using Korvane::Slot::GameScene;
using Korvane::Slot::GameState;
using slottest::sample::Spin;

// In a lock grid 0 means a free cell, while on a screen 0 is a symbol of its own that can belong
// to a count group.
constexpr int32_t M1 = 1;
constexpr int32_t M2 = 2;

const slotmath::SlotGame& Quibbert() { return slottest::sample::TitleGame("200001.json"); }

// A test describes the outcome it needs rather than naming a fixed spin, so its expected values
// come from the outcome found and not from constants.
Spin FindSpin(const std::function<bool(const slotmath::SpinOutcome&)>& wanted) {
    return slottest::sample::FindIn(Quibbert(), wanted, 0, {1, 1});
}

Grid Full(int32_t id) { return Grid(3, std::vector<int32_t>(3, id)); }

// The model's rules on their own: the wheel's need, the full-win symbol and the wheel's colour.
TEST(QuibbertModelTest, TheWheelTurnsUnlessNineM1LocksAndZerosBeforeTheFirstLockStillFailTheCount) {
    // The case with zeros before the first lock holds seven M1 in an unbroken run after two free
    // cells. A count that began at the first lock would see no gap there, yet seven is still short
    // of nine.
    const struct {
        const char* name;
        Grid state;
        bool roll;
    } cases[] = {
        {"nine M1", Full(M1), false},
        {"nine M2", Full(M2), true},
        {"M1 and M2 mixed", {{M1, M1, M1}, {M1, M2, M1}, {M1, M1, M1}}, true},
        {"a free cell after a lock", {{M1, M1, M1}, {M1, 0, M1}, {M1, M1, M1}}, true},
        {"zeros before the first lock", {{0, 0, M1}, {M1, M1, M1}, {M1, M1, M1}}, true},
        {"no locks", Full(0), true},
    };
    for (const auto& c : cases) EXPECT_EQ(FeatureProxy::CheckNeedRollWheel(c.state), c.roll) << c.name;
}

TEST(QuibbertModelTest, TheFullWinSymbolComesFromTheSeriesGroupOrTheBaseGroupsFirstId) {
    FeatureProxy model;
    // A group's number is its position in this list and not a symbol id: group 0 holds id 1, group
    // 2 holds 0, 1 and 2 and so has 0 as its first id.
    model.extendPayTableSetting = Korvane::Slot::ExtendPayTableSetting{{}, {{1}, {2}, {0, 1, 2}, {3}, {4}, {5}}};
    // Builds the record for the series cases too, as both kinds share one type.
    const auto base = [](int32_t group, int32_t count) {
        FeatureExtendGameResult record;
        record.winSymbolIdx = group;
        record.winSymbolCount = count;
        return record;
    };
    // The same group and count can differ by source: group 0 with nine cells gives 1 from a series
    // but -1 from a base spin. Group 7 lies past the six entries and gives -1, while group 11
    // comes back unchanged.
    const struct {
        const char* name;
        bool series;
        int32_t group, count, id;
    } cases[] = {
        {"series M1 group full", true, 0, 9, M1},
        {"series M2 group full", true, 1, 9, M2},
        {"series every seven full: the mixed win", true, 2, 9, 0},
        {"series short of nine", true, 2, 8, -1},
        {"base M1 group never", false, 0, 9, -1},
        {"base M2 group never", false, 1, 9, -1},
        {"base group 2 takes its first id", false, 2, 9, 0},
        {"base group 4", false, 4, 9, 4},
        {"base group short", false, 4, 8, -1},
        {"base group past the table", false, 7, 9, -1},
        {"base group above 9 is itself", false, 11, 9, 11},
    };
    for (const auto& c : cases) {
        // Clears the series record of the case before. The base record is set in each case, so the
        // series cases also show that a series record takes precedence when both are there.
        model.currentFreeExtendInfo.reset();
        model.currentBaseExtendInfo = base(c.group, c.count);
        if (c.series) model.currentFreeExtendInfo = base(c.group, c.count);
        EXPECT_EQ(model.fullWinSymbolId(), c.id) << c.name;
    }
}

TEST(QuibbertModelTest, TheLastRoundsWheelValueGivesTheColourAndRespinsLeftGiveNone) {
    FeatureProxy model;
    // One layout with six stops. Stop 1 holds value 1 and turns the locks into M2; stop 6 is the
    // first position past the end.
    model.freeGameExtendSetting = FreeGameExtendSetting{{{0, 1, 2, 0, 1, 2}}};
    const struct {
        const char* name;
        int32_t left, wheel, stop, colour;
        bool roll;
    } cases[] = {
        {"value 0 turns the locks into M1", 0, 0, 0, M1, true},
        {"value 1 into M2", 0, 0, 1, M2, true},
        {"value 2 changes nothing but still turns the wheel", 0, 0, 2, 0, true},
        {"respins left: no colour even with a layout", 2, 0, 1, 0, false},
        {"no wheel", 0, -1, 0, 0, false},
        {"a layout the setting lacks changes no lock", 0, 5, 0, 0, true},
        {"a stop past the layout changes no lock", 0, 0, 6, 0, true},
    };
    for (const auto& c : cases) {
        model.ResetData();
        // A leftover colour from an earlier round. The cases that expect 0 pass only if the new
        // record clears it, not because it was 0 all along.
        model.changeSymbolID = 2;
        FeatureExtendGameResult round;
        round.lockScreen = {{M1, M2, 0}, {M1, 0, 0}, {0, 0, 0}};
        // The second number is the respins left. The wheel is due just when it is 0 and the record
        // names a layout; -1 names none.
        round.respinRound = {1, c.left};
        round.bigWheelInfo = c.wheel;
        round.bigWheelResultPos = c.stop;
        model.SetFreeExtendInfo(round);
        EXPECT_EQ(model.changeSymbolID, c.colour) << c.name;
        EXPECT_EQ(model.needRollWheel, c.roll) << c.name;
        EXPECT_EQ(model.hasRespinTimes, c.left) << c.name;
    }
}

TEST(QuibbertModelTest, NewSevensAreCheckedRowByRowAcrossTheReels) {
    FeatureProxy model;
    FeatureExtendGameResult first, second;
    first.lockScreen = Full(0);
    second.lockScreen = Full(0);
    second.lockScreen[1][0] = M2;  // reel 1, row 0: the second stop
    second.lockScreen[0][1] = M1;  // reel 0, row 1: the fourth
    second.respinRound = {2, 3};
    // The first record is the state the second is compared with, so the order of these two calls
    // matters.
    model.SetBaseExtendInfo(first);
    model.SetFreeExtendInfo(second);
    EXPECT_TRUE(model.hasLockThisRound);
    std::vector<bool> heard;
    // The model remembers its position between calls, one call for each cell. Call i, counted from
    // 0, looks at reel i % 3 and row i / 3, so the sevens at reel 1, row 0 and reel 0, row 1 are
    // heard at calls 1 and 3.
    for (int i = 0; i < 9; ++i) heard.push_back(model.CheckNewLock7());
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false, true, false, false, false, false, false}));
    EXPECT_FALSE(model.CheckNewLock7()) << "past the grid nothing is new";
}

// The game's commands against replies of Quibbert's math as the devserver sends them.
class QuibbertFeatureTest : public slottest::SpinModelFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, as the lines below already use its objects.
        SpinModelFixture::SetUp();
        // Steps of a sixtieth of a second on a manual clock: RunFor moves the delays and tweens on
        // without real waiting, and the timing is the same in each run.
        engine::Engine::UseManualClock(1.0f / 60);
        init->gameID = "200001";
        init->entity = Korvane::Protocol::FromJsonText<Korvane::Protocol::InitResponseEntity>(
            slottest::sample::InitText(Quibbert()));
        features = Shared<FeatureProxy>();
        wins = Shared<Korvane::Slot::WinProxy>();
        reels = Shared<Korvane::Slot::ReelProxy>();
        bus = Shared<IListener>();
        for (Korvane::ICommand* command : Commands()) command->Setup();
        // Comes after the init entity is set, since this command turns the reply into the settings
        // the model works with, such as the wheel layouts.
        settings.Execute(nullptr);
        // The lock grid without cells: it recolours the model's locks as the wheel asks.
        grid = engine::GameObject::Create("LockSymbols");
        grid->AddComponent<LockSymbolControlView>();
    }
    // Takes things down in reverse: the commands sleep while the proxies are still there, then the
    // grid goes, then the proxies, and the base fixture last.
    void TearDown() override {
        for (Korvane::ICommand* command : Commands()) command->Sleep();
        if (grid) engine::Object::DestroyImmediate(grid);
        features.reset();
        wins.reset();
        reels.reset();
        bus.reset();
        SpinModelFixture::TearDown();
    }
    // Setup and Sleep both walk this list, so a command added as a member must be added here as
    // well. Commands that are local to a test call Setup and Sleep themselves.
    std::vector<Korvane::ICommand*> Commands() {
        return {&settings, &lines, &baseParse, &freeParse, &mix, &balanceCmd, &lock, &complete, &respinEnd, &strip};
    }
    // A base spin's data arrive and its show-win states run.
    void ShowBase(const Spin& played) {
        gameState->curScene = GameScene::Base;
        // The base show-win steps run twice around a series. This pass comes from ShowScatter, the
        // one at the end of PlaySeries from Init.
        gameState->preState = GameState::ShowScatter;
        // The two parsers are reset but not executed: they run when SetData announces the new
        // data. The scene and the resets must therefore be in place before that call.
        lines.DoReset();
        baseParse.DoReset();
        spin->SetData(Reply(played));
        balanceCmd.DoReset();
        balanceCmd.Execute(nullptr);
        mix.DoReset();
        mix.Execute(nullptr);
    }
    // Every respin round of the reply, as the Free scene replays them, and the series' end.
    void PlaySeries() {
        gameState->curScene = GameScene::Free;
        // The loop sends the same entity for each round, so this index decides which round is
        // read. At -1 it stands before the first one.
        spin->SetfreeResultIndex(-1);
        const auto entity = spin->entity;
        for (;;) {
            freeParse.DoReset();
            strip.DoReset();
            spin->SetData(entity);
            lock.DoReset();
            lock.Execute(nullptr);
            // Stands in for the wheel, which has tests of its own, by asking for the recolour
            // directly. A wheel value that changes nothing leaves changeSymbolID at 0 and needs no
            // request. The second on the clock covers the grid's wait for the change.
            if (features->needRollWheel && features->changeSymbolID > 0) {
                bus->Broadcast(FeatureEvent::REQUEST_CHANGE_SYMBOL);
                engine::Engine::RunFor(1.0);
            }
            balanceCmd.DoReset();
            balanceCmd.Execute(nullptr);
            respinEnd.DoReset();
            respinEnd.Execute(nullptr);
            // Until the last round the end check sets Idle, and the loop goes on to the next one.
            if (gameState->nextState == GameState::FeatureComplete) break;
        }
        // After the series the base show-win steps run again. This time the balance takes the
        // whole win and the final screen replaces the one the base spin stopped on.
        complete.DoReset();
        complete.Execute(nullptr);
        gameState->curScene = GameScene::Base;
        gameState->preState = GameState::Init;
        balanceCmd.DoReset();
        balanceCmd.Execute(nullptr);
        mix.DoReset();
        mix.Execute(nullptr);
    }

    std::shared_ptr<FeatureProxy> features;
    std::shared_ptr<Korvane::Slot::WinProxy> wins;
    std::shared_ptr<Korvane::Slot::ReelProxy> reels;
    std::shared_ptr<IListener> bus;
    InitExtendSettingsCmd settings;
    Korvane::Slot::WinLineParseCmd_Quibbert lines;
    BaseWinParse_ExtendInfoCmd_Quibbert baseParse;
    FreeWinParse_ExtendInfoCmd_Quibbert freeParse;
    MixSymbolParserCmd mix;
    RespinWinBalanceCmd balanceCmd;
    CheckLockSymbolCmd lock;
    RespinCompleteCmd complete;
    CheckRespinComplete respinEnd;
    ChangeFreeGameStripCmd strip;
    // A plain pointer, as the engine holds the object. A test may destroy the grid and put another
    // here; TearDown removes whichever is set.
    engine::GameObject* grid = nullptr;
};

// The math keeps the cells in one array, reel after reel: index 5 is reel 1, row 2. The first nine
// entries are read, whatever the array's size.
Grid ScreenOf(const std::array<int32_t, slotmath::kMaxCells>& cells) {
    Grid grid(3, std::vector<int32_t>(3));
    for (int32_t reel = 0; reel < 3; ++reel)
        for (int32_t row = 0; row < 3; ++row)
            grid[static_cast<size_t>(reel)][static_cast<size_t>(row)] = cells[static_cast<size_t>(reel * 3 + row)];
    return grid;
}

TEST_F(QuibbertFeatureTest, ASeriesPlaysFromTheReplyToTheRecolouredFinalScreenAndTheWholeWin) {
    const slotmath::LockRespin& rules = *Quibbert().Math().parameters.Find<slotmath::LockRespin>();
    // Asks for a series of at least three rounds whose last round turns the wheel to a colour and
    // pays a count win, so that the checks below all have something to see.
    const Spin played = FindSpin([&](const slotmath::SpinOutcome& o) {
        if (!o.respin.triggered || o.respin.rounds.size() < 3) return false;
        // The test for wheel >= 0 has to come first: a round without a wheel would otherwise use a
        // negative number, cast to size_t, as an index.
        const auto& last = o.respin.rounds.back();
        return last.wheel >= 0 &&
               rules.wheels[static_cast<size_t>(last.wheel)][static_cast<size_t>(last.wheelStop)] != 2 &&
               last.count.group >= 0;
    });
    const slotmath::RespinGame& series = played.outcome.respin;
    ShowBase(played);
    EXPECT_FALSE(features->isRespinComplete);
    for (const auto& hit : spin->specialFeatureResult)
        EXPECT_EQ(hit.specialHitInfo, "freeGame_01") << "the respin trigger is a free-game trigger";
    const int64_t baseWin = played.outcome.base.Win() + series.baseCount.win;
    EXPECT_EQ(balance->Win(), baseWin) << "the base spin's own win alone before the series";
    // The model knows the full total as soon as the base spin is read, although the balance does
    // not show it yet.
    EXPECT_EQ(features->respinAndBaseTotalWin, played.outcome.TotalWin());

    PlaySeries();
    const auto& last = series.rounds.back();
    // The wheel gives an index into lockSymbols, while the model holds the symbol id found there,
    // hence the two lookups.
    const int32_t value = rules.wheels[static_cast<size_t>(last.wheel)][static_cast<size_t>(last.wheelStop)];
    EXPECT_EQ(features->changeSymbolID, rules.lockSymbols[static_cast<size_t>(value)]);
    EXPECT_EQ(spin->screenSymbol, ScreenOf(series.finalScreen))
        << "the last screen with the recoloured locks laid over it";
    EXPECT_EQ(balance->Win(), played.outcome.TotalWin());
    ASSERT_TRUE(wins->winParseData);
    // The count win stands behind the line wins in the list, and its lineIndex of -1 marks it as
    // belonging to no line.
    const Korvane::Slot::WinInfo& count = wins->winParseData->winInfos.back();
    EXPECT_EQ(count.lineIndex, -1);
    EXPECT_EQ(count.winCredit, last.count.win);
    EXPECT_EQ(static_cast<int32_t>(count.winSymbolPos.size()), last.count.count);
    // The win has one position for each counted cell, and the first of them carries the credit
    // figure.
    EXPECT_TRUE(count.winSymbolPos.front().showWinCredit);
    EXPECT_TRUE(features->isRespinComplete);
}

TEST_F(QuibbertFeatureTest, EachRoundLocksWhatTheServerLockedAndTheCounterFollowsTheRespinsLeft) {
    const Spin played =
        FindSpin([](const slotmath::SpinOutcome& o) { return o.respin.triggered && o.respin.rounds.size() >= 4; });
    ShowBase(played);
    gameState->curScene = GameScene::Free;
    spin->SetfreeResultIndex(-1);
    // Starts from the locks of the base screen, so the first round counts as locking only if it
    // adds to them. Going from 4 to 4 locks nothing new, from 4 to 5 does.
    int32_t lockedBefore = played.outcome.respin.initLocked;
    std::vector<std::string> heard;
    for (const slotmath::RespinRound& round : played.outcome.respin.rounds) {
        freeParse.DoReset();
        // The entity stays the same and the round index moves on, so each call reads the next
        // round. The wheel and recolour steps are left out, and the model's locks can be compared
        // with the server's as sent.
        spin->SetData(spin->entity);
        EXPECT_EQ(features->hasLockThisRound, round.locked > lockedBefore);
        EXPECT_EQ(features->hasRespinTimes, round.respinsLeft);
        EXPECT_EQ(*features->screenSymbolState, ScreenOf(round.locks));
        lockedBefore = round.locked;
        respinEnd.DoReset();
        respinEnd.Execute(nullptr);
        EXPECT_EQ(gameState->nextState, round.respinsLeft > 0 ? GameState::Idle : GameState::FeatureComplete);
    }
}

TEST_F(QuibbertFeatureTest, TheBaseCountWinTakesTheCellsOfItsGroupReelByReel) {
    const Spin played = FindSpin([](const slotmath::SpinOutcome& o) { return o.respin.baseCount.group >= 0; });
    ShowBase(played);
    ASSERT_TRUE(wins->winParseData);
    const Korvane::Slot::WinInfo& count = wins->winParseData->winInfos.back();
    EXPECT_EQ(count.winCredit, played.outcome.respin.baseCount.win);
    // The outcome gives the group's number; the ids that count for it are in the rules.
    const auto& group = Quibbert().Math().parameters.Find<slotmath::LockRespin>()->countGroups[static_cast<size_t>(
        played.outcome.respin.baseCount.group)];
    // Built by walking the reels and then their rows, because the order is part of the check:
    // cells of reel 0 come from top index to last before any of reel 1. Floats match the type of
    // the positions.
    std::vector<std::pair<float, float>> cells;
    for (int32_t reel = 0; reel < 3; ++reel)
        for (int32_t row = 0; row < 3; ++row)
            if (std::count(group.begin(), group.end(), played.outcome.base.screen[static_cast<size_t>(reel * 3 + row)]))
                cells.emplace_back(static_cast<float>(reel), static_cast<float>(row));
    ASSERT_EQ(count.winSymbolPos.size(), cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(count.winSymbolPos[i].positions.x, cells[i].first);
        EXPECT_EQ(count.winSymbolPos[i].positions.y, cells[i].second);
    }
    // A count win on the base screen does not need a series. Without a trigger there is nothing
    // left to play and the feature is complete at once.
    EXPECT_EQ(features->isRespinComplete, !played.outcome.respin.triggered);
}

TEST_F(QuibbertFeatureTest, ARecordThatCannotBeReadStartsNoSeriesOrEndsTheSeriesWhereItStands) {
    const Spin played =
        FindSpin([](const slotmath::SpinOutcome& o) { return o.respin.triggered && o.respin.rounds.size() >= 3; });
    // Three ways to be unreadable: no record, a string that holds no valid JSON, and valid JSON
    // whose field has the wrong type.
    for (const lobbyrecord::Json& broken : {lobbyrecord::Json(nullptr), lobbyrecord::Json("{lockScreen"),
                                            lobbyrecord::Json::parse(R"({"lockScreen": "nine"})")}) {
        SCOPED_TRACE(broken.dump());
        auto reply = Reply(played);
        reply->spinResult->baseGameResult->extendInfoForbaseGameResult = broken;
        gameState->curScene = GameScene::Base;
        baseParse.DoReset();
        lines.DoReset();
        spin->SetData(reply);
        EXPECT_TRUE(features->isRespinComplete);
        // A readable trigger is renamed to "freeGame_01"; with a broken record the hit keeps the
        // name it came with.
        for (const auto& hit : spin->specialFeatureResult) EXPECT_EQ(hit.specialHitInfo, "baseGameReSpin");

        // Second half: a sound base record starts the series, and then the record of its first
        // round is the broken one.
        ShowBase(played);
        ASSERT_FALSE(features->isRespinComplete);
        auto series = Reply(played);
        (*series->spinResult->freeGameResult->freeGameOneRoundResult)[0].extendInfoForFreeGameResult = broken;
        // The reply now played differs from the one ShowBase sent, so the stored entity is
        // replaced along with it.
        spin->entity = series;
        gameState->curScene = GameScene::Free;
        spin->SetfreeResultIndex(-1);
        freeParse.DoReset();
        spin->SetData(series);
        respinEnd.DoReset();
        respinEnd.Execute(nullptr);
        EXPECT_EQ(gameState->nextState, GameState::FeatureComplete) << "the series ends rather than hang";
        EXPECT_FALSE(features->hasLockThisRound);
    }
}

TEST_F(QuibbertFeatureTest, TheRespinStripKeepsTheWholeWindowTheReelStopsAt) {
    gameState->curScene = GameScene::Free;
    spin->strips = {{3, 4, 5, 6, 7, 8}, {4, 5, 6, 7, 8, 9}, {5, 6, 7, 8, 9, 3}};
    spin->screenSymbol = Full(0);
    // One stop for each reel: 1 in the middle, 5 at the last position so that the window wraps,
    // and 0 at the start.
    spin->rngInfo = {1, 5, 0};
    // Three entries, which fill positions 0 to 2 where the window leaves them free. Free positions
    // beyond that are drawn at random.
    strip.changeStrip = {11, 11, 11};
    strip.DoReset();
    // No Execute here: the command does its work when the spin's data are announced, after the
    // screen and strips are set.
    bus->Broadcast(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP);
    for (const auto& reel : spin->strips) ASSERT_EQ(reel.size(), 6u);
    // Reel 0 stops at 1: positions 1 to 3 keep the strip's; 0 is the scene's strip, 4 and 5 random.
    EXPECT_EQ((std::vector<int32_t>(spin->strips[0].begin(), spin->strips[0].begin() + 4)),
              (std::vector<int32_t>{11, 4, 5, 6}));
    // The values are drawn at random, so the range is all that can be checked.
    for (size_t i = 4; i < 6; ++i)
        EXPECT_TRUE(spin->strips[0][i] >= 1 && spin->strips[0][i] <= 9) << "random fill from 1 to 9";
    // Reel 1 stops at 5: its window wraps round the end.
    EXPECT_EQ(spin->strips[1][5], 9);
    // The window covers positions 5, 0 and 1, which keep 9, 4 and 5. Position 2 is the first one
    // free and takes the scene's 11.
    EXPECT_EQ(spin->strips[1][0], 4);
    EXPECT_EQ(spin->strips[1][1], 5);
    EXPECT_EQ(spin->strips[1][2], 11);
    // With the stop at 0 the window covers positions 0 to 2, exactly where the scene's strip would
    // go, so none of its entries appear on this reel.
    EXPECT_EQ((std::vector<int32_t>(spin->strips[2].begin(), spin->strips[2].begin() + 3)),
              (std::vector<int32_t>{5, 6, 7}));

    // Tabs and line breaks around a number do no harm, but a part that is no number leaves no gap:
    // five parts give four entries, and 12 moves up to the fourth place.
    strip.changeStripStr = "11,\t3,\n4\r,x,12";
    strip.SetStrip();
    EXPECT_EQ(strip.changeStrip, (std::vector<int32_t>{11, 3, 4, 12})) << "a part that is no number is left out";
}

TEST(QuibbertWheelTest, TheWheelComesToRestSixtyDegreesPerSegmentAfterItsTurns) {
    for (int32_t target = 0; target < 6; ++target) {
        // For target 2 and three turns the angle is -(1080 + 120 + 360) = -1560 degrees.
        const float angle = LuckyWheelView::FinalAngle(3, target);
        EXPECT_FLOAT_EQ(angle, -(360.0f * 3 + 60.0f * target + 360.0f));
        // fmod keeps the sign of its first argument, so -1560 leaves -120: two segments of 60
        // degrees backwards. The whole turns drop out.
        EXPECT_NEAR(std::fmod(angle, 360.0f), target == 0 ? 0.0f : -60.0f * target, 1e-3);
    }
}

TEST_F(QuibbertFeatureTest, TheWheelSpinsOnTheClockToItsStopAndReportsWhenTheLocksAreRecoloured) {
    // Stop 2 of this layout holds value 1, the one that turns the locks into M2.
    features->freeGameExtendSetting = FreeGameExtendSetting{{{0, 2, 1, 2, 1, 2}}};
    FeatureExtendGameResult round;
    // Two M1 and two M2, which agrees with the numberOfM1M2 of 4 set below.
    round.lockScreen = {{M1, M2, 0}, {M2, 0, 0}, {0, 0, M1}};
    round.respinRound = {4, 0};
    round.bigWheelInfo = 0;
    round.bigWheelResultPos = 2;
    round.numberOfM1M2 = 4;
    features->SetFreeExtendInfo(round);
    ASSERT_EQ(features->changeSymbolID, M2);
    engine::GameObject* host = engine::GameObject::Create("Wheel");
    // Kept inactive until the curves, durations and turns are set, so that the wheel is not
    // enabled half configured.
    host->SetActive(false);
    auto* wheel = host->AddComponent<LuckyWheelView>();
    // A single entry in each list fixes the run: three turns in two seconds along a straight line,
    // which makes the angle at half time easy to work out.
    wheel->spinCurves = {engine::AnimationCurve::Linear(0, 0, 1, 1)};
    wheel->spinDuration = {2.0f};
    wheel->spinRounds = {3};
    host->SetActive(true);
    LuckyWheelStartCmd start;
    start.Setup();
    start.DoReset();
    // The start command waits for this event, which is broadcast once the locks are in place; it
    // is not executed by hand.
    bus->Broadcast(FeatureEvent::ON_LOCK_SYMBOL_COMPLETE);
    EXPECT_FALSE(start.isJobComplete()) << "the wheel runs";
    // Both delays before the roll plus one of its two seconds. The wheel should be near -780
    // degrees; at 780 degrees a second a frame moves it 13, so the tolerance of 30 allows for
    // about two frames.
    engine::Engine::RunFor(wheel->beforeWheelEnter + wheel->beforeStartRolling + 1.0);
    EXPECT_NEAR(wheel->angle(), LuckyWheelView::FinalAngle(3, 2) / 2, 30.0f)
        << "half way through its two seconds, on a linear curve";
    // One second would finish the roll. The second one shows that the wheel stays where it
    // stopped.
    engine::Engine::RunFor(2.0);
    EXPECT_FLOAT_EQ(wheel->angle(), LuckyWheelView::FinalAngle(3, 2));
    EXPECT_EQ(wheel->segmentValue, 1);
    // The sum of the waits between the stop and the end of the recolour, with half a second to
    // spare.
    engine::Engine::RunFor(wheel->afterRollingComplete + wheel->afterHideWheel +
                           grid->GetComponent<LockSymbolControlView>()->waitChangeSymbolTime + 0.5);
    EXPECT_TRUE(start.isJobComplete());
    EXPECT_EQ(*features->screenSymbolState, (Grid{{M2, M2, 0}, {M2, 0, 0}, {0, 0, M2}})) << "every lock turned M2";
    // A local command is not in Commands(), so it is put to sleep here, while the wheel's object
    // still exists.
    start.Sleep();
    engine::Object::DestroyImmediate(host);
}

// Every segment of every wheel layout the math file holds, as the init reply gives the layouts: the
// wheel turns to it, the locks take its colour (or keep theirs), and the series goes on.
TEST_F(QuibbertFeatureTest, EverySegmentOfEveryWheelTheMathHoldsPlaysToItsEnd) {
    const slotmath::LockRespin& rules = *Quibbert().Math().parameters.Find<slotmath::LockRespin>();
    ASSERT_TRUE(features->freeGameExtendSetting) << "the init reply's layouts";
    // The stops below are taken from the math, so the settings must hold the same number of
    // layouts for the two to match.
    ASSERT_EQ(features->freeGameExtendSetting->bigWheelPos.size(), rules.wheels.size());
    engine::GameObject* host = engine::GameObject::Create("Wheel");
    host->SetActive(false);
    auto* wheel = host->AddComponent<LuckyWheelView>();
    wheel->spinCurves = {engine::AnimationCurve::Linear(0, 0, 1, 1)};
    wheel->spinDuration = {2.0f};
    wheel->spinRounds = {3};
    host->SetActive(true);
    LuckyWheelStartCmd start;
    start.Setup();
    const Grid locks{{M1, M2, 0}, {M2, 0, 0}, {0, 0, M1}};
    for (size_t layout = 0; layout < rules.wheels.size(); ++layout)
        for (size_t stop = 0; stop < rules.wheels[layout].size(); ++stop) {
            const int32_t segment = rules.wheels[layout][stop];
            SCOPED_TRACE("layout " + std::to_string(layout) + ", stop " + std::to_string(stop) + ", segment " +
                         std::to_string(segment));
            // The last pass may have left recoloured locks in the model. Clearing them makes each
            // pass start from the record's own grid.
            features->screenSymbolState.reset();
            FeatureExtendGameResult round;
            round.lockScreen = locks;
            round.respinRound = {4, 0};
            round.bigWheelInfo = static_cast<int32_t>(layout);
            round.bigWheelResultPos = static_cast<int32_t>(stop);
            round.numberOfM1M2 = 4;
            features->SetFreeExtendInfo(round);
            ASSERT_TRUE(features->needRollWheel);
            start.DoReset();
            bus->Broadcast(FeatureEvent::ON_LOCK_SYMBOL_COMPLETE);
            // Runs until the command reports its end instead of adding up delays. The limit turns
            // a wheel that never ends into a failure rather than an endless loop.
            ASSERT_TRUE(engine::Engine::RunUntil([&] { return start.isJobComplete(); }, engine::RunLimit::Seconds(30)))
                << "the wheel never ends";
            EXPECT_EQ(wheel->segmentValue, segment);
            // A segment that is neither of the two colours gives 0, and the expected grid is then
            // the unchanged one.
            const int32_t colour = segment == FeatureProxy::WHEEL_TO_M1   ? M1
                                   : segment == FeatureProxy::WHEEL_TO_M2 ? M2
                                                                          : 0;
            EXPECT_EQ(*features->screenSymbolState,
                      colour ? (Grid{{colour, colour, 0}, {colour, 0, 0}, {0, 0, colour}}) : locks);
            // Puts the wheel back to its starting state before the next pass turns it again.
            bus->Broadcast(FeatureEvent::REQUEST_WHEEL_DEFAULT);
        }
    // A stop or a layout the settings do not have turns the wheel all the same and changes no lock.
    const struct {
        // The first stop past a layout of six, a stop before the first, and the first layout
        // number past the end of the list.
        int32_t layout, stop;
    } unplayable[] = {{0, 6}, {0, -1}, {static_cast<int32_t>(rules.wheels.size()), 0}};
    for (const auto& bad : unplayable) {
        SCOPED_TRACE("layout " + std::to_string(bad.layout) + ", stop " + std::to_string(bad.stop));
        // Drops the messages of the case before, so the error looked for below must come from this
        // one.
        log.Clear();
        features->screenSymbolState.reset();
        FeatureExtendGameResult round;
        round.lockScreen = locks;
        round.respinRound = {4, 0};
        round.bigWheelInfo = bad.layout;
        round.bigWheelResultPos = bad.stop;
        round.numberOfM1M2 = 4;
        features->SetFreeExtendInfo(round);
        EXPECT_EQ(features->changeSymbolID, 0);
        EXPECT_TRUE(log.Contains("which has no such segment", engine::LogLevel::Error));
        start.DoReset();
        bus->Broadcast(FeatureEvent::ON_LOCK_SYMBOL_COMPLETE);
        ASSERT_TRUE(engine::Engine::RunUntil([&] { return start.isJobComplete(); }, engine::RunLimit::Seconds(30)));
        EXPECT_EQ(*features->screenSymbolState, locks);
        bus->Broadcast(FeatureEvent::REQUEST_WHEEL_DEFAULT);
    }
    start.Sleep();
    engine::Object::DestroyImmediate(host);
}

}  // namespace

namespace {

TEST_F(QuibbertFeatureTest, NineM1LocksOnTheBaseScreenSettleTheSeriesAtOnceAndPayItsFullCountWin) {
    const Spin played = FindSpin([](const slotmath::SpinOutcome& o) { return o.respin.triggered; });
    // Starts from a real triggered reply and edits it, so the fields that are not under test stay
    // as the devserver sends them.
    auto reply = Reply(played);
    // A reference into the reply, as is `round` below: the edits change the very object handed to
    // SetData, and must all be made before that call.
    auto& base = *reply->spinResult->baseGameResult;
    const lobbyrecord::Json nineM1 = lobbyrecord::Json::parse("[[1,1,1],[1,1,1],[1,1,1]]");
    base.screenSymbol.emplace(3, std::vector<int32_t>{M1, M1, M1});
    (*base.extendInfoForbaseGameResult)["lockScreen"] = nineM1;
    (*base.extendInfoForbaseGameResult)["numberOfM1M2"] = 9;
    auto& round = *(*reply->spinResult->freeGameResult->freeGameOneRoundResult)[0].extendInfoForFreeGameResult;
    round["lockScreen"] = nineM1;
    round["numberOfM1M2"] = 9;
    // This is the group's number, not the symbol: group 0 is the one that holds M1.
    round["winSymbolIdx"] = 0;
    round["winSymbolCount"] = 9;
    round["extendPlayerWin"] = 1000;
    round["bigWheelInfo"] = -1;
    gameState->curScene = GameScene::Base;
    gameState->preState = GameState::ShowScatter;
    // Written out instead of calling ShowBase, which would build a fresh reply without the edits.
    lines.DoReset();
    baseParse.DoReset();
    spin->SetData(reply);
    ASSERT_FALSE(features->isRespinComplete);
    balanceCmd.DoReset();
    balanceCmd.Execute(nullptr);
    // The reply's total was not edited, so the 1000 set above does not show here; it appears as
    // the credit of the count win.
    EXPECT_EQ(balance->Win(), reply->spinResult->playerTotalWin) << "no series: the whole win at once";
    mix.DoReset();
    mix.Execute(nullptr);
    // The series was still open when the data had arrived. The show-win steps close it without a
    // single respin.
    EXPECT_TRUE(features->isRespinComplete);
    EXPECT_EQ(features->fullWinSymbolId(), M1) << "the M1 group full";
    const Korvane::Slot::WinInfo& count = wins->winParseData->winInfos.back();
    EXPECT_EQ(count.winCredit, 1000);
    EXPECT_EQ(count.winSymbolPos.size(), 9u);
    EXPECT_FALSE(features->finalRespinSymbol) << "the final screen is used once";
}

TEST_F(QuibbertFeatureTest, TheLockGridShowsTheFirstLockAfterItsDelaysAndKeepsOnlySevensAndWildsForTheRespins) {
    // The fixture's grid has no prefab and no cells. The one built here takes its place in `grid`,
    // so TearDown removes it.
    engine::Object::DestroyImmediate(grid);
    engine::GameObject* prefab = engine::GameObject::Create("LockCell");
    prefab->SetActive(false);
    prefab->AddComponent<engine::SpriteRenderer>();
    prefab->AddComponent<LockSymbolView>();
    grid = engine::GameObject::Create("LockSymbols");
    grid->SetActive(false);
    auto* view = grid->AddComponent<LockSymbolControlView>();
    view->symbolPrefab = prefab->GetComponent<LockSymbolView>();
    view->beforeFirstLockDelay = 0.5f;
    view->afterFirstLockDelay = 1.0f;
    grid->SetActive(true);
    std::vector<std::vector<Korvane::Slot::SymbolViewInfo>> cells(3, std::vector<Korvane::Slot::SymbolViewInfo>(3));
    // The reels' symbols give the grid its size: three reels of three rows make nine cells.
    reels->allSymbols = cells;
    bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
    ASSERT_EQ(view->symbolViews.size(), 3u);

    // Sevens, a 0 and ordinary symbols mixed. Four cells hold an id of 2 or less: reel 0 in rows 0
    // and 2, reel 1 in row 0 and reel 2 in row 1.
    spin->screenSymbol = {{M1, 5, 0}, {M2, 7, 7}, {11, M1, 3}};
    bus->Broadcast(FeatureEvent::REQUEST_FIRST_LOCK);
    engine::Engine::RunFor(0.4);
    EXPECT_FALSE(view->Cell(0, 0)->gameObject()->activeSelf()) << "nothing before the first delay";
    // Brings the clock to 0.6 s, just past the first delay of 0.5 s. All nine cells show now,
    // ordinary symbols included.
    engine::Engine::RunFor(0.2);
    for (size_t reel = 0; reel < 3; ++reel)
        for (size_t row = 0; row < 3; ++row) {
            EXPECT_TRUE(view->Cell(reel, row)->gameObject()->activeSelf());
            EXPECT_EQ(view->Cell(reel, row)->id(), spin->screenSymbol[reel][row]);
        }
    features->screenSymbolState = spin->screenSymbol;
    bus->Broadcast(FeatureEvent::REQUEST_SWITCH_SYMBOL_STATE_FOR_FREEGAME);
    // The fade takes a second and cells are hidden at its end, so an earlier look would still find
    // them active.
    engine::Engine::RunFor(1.1);
    for (size_t reel = 0; reel < 3; ++reel)
        for (size_t row = 0; row < 3; ++row)
            EXPECT_EQ(view->Cell(reel, row)->gameObject()->activeSelf(), spin->screenSymbol[reel][row] <= M2)
                << "reel " << reel << ", row " << row << ": only sevens and wilds stay";
    bus->Broadcast(FeatureEvent::REQUEST_SWITCH_SYMBOL_STATE_FOR_BASEGAME);
    engine::Engine::RunFor(1.1);
    for (size_t reel = 0; reel < 3; ++reel)
        for (size_t row = 0; row < 3; ++row)
            EXPECT_FALSE(view->Cell(reel, row)->gameObject()->activeSelf()) << "back in the base game the grid clears";
    engine::Object::DestroyImmediate(prefab);
}

}  // namespace

namespace {

TEST_F(QuibbertFeatureTest, TheFreeSceneOpensOnTheBaseStripsAndGoesToItsStartBoardOrToTheRecordedRound) {
    for (const bool recovering : {false, true}) {
        SCOPED_TRACE(recovering ? "a recorded spin" : "a played spin");
        FreeInitFlow_Quibbert freeInit;
        freeInit.Setup();
        recovery->isRecoverySpin = recovering;
        features->currentBaseExtendInfo.emplace();  // the base spin's steps have read its record
        // Emptied in each pass, so that strips found afterwards were loaded by the flow itself.
        spin->strips.clear();
        freeInit.DoReset();
        freeInit.Execute(nullptr);
        const auto& table = Quibbert().Math().base.tables[0];
        ASSERT_EQ(spin->strips.size(), 3u);
        for (size_t reel = 0; reel < 3; ++reel) EXPECT_EQ(spin->strips[reel], table[reel]);
        ASSERT_TRUE(reels->refreshStripPos);
        ASSERT_EQ(reels->refreshStripPos->size(), 9u);
        // This list runs row by row, unlike the math's screens: reel 1, row 2 is at index 7. Each
        // entry is the length of its reel's strip, one past the last position.
        for (size_t row = 0; row < 3; ++row)
            for (size_t reel = 0; reel < 3; ++reel)
                EXPECT_EQ((*reels->refreshStripPos)[reel + 3 * row], static_cast<int32_t>(table[reel].size()));
        EXPECT_EQ(gameState->nextState, recovering ? GameState::Prespin : GameState::FeatureStart);
        freeInit.Sleep();
    }
    recovery->isRecoverySpin = false;
    features->currentBaseExtendInfo.reset();
}

// A series resumed in the Free scene, with none of the base spin's state, goes back to the base
// scene to replay the spin that started it; the Free scene sets up nothing of its own.
TEST_F(QuibbertFeatureTest, AResumedSeriesWithoutItsBaseSpinGoesBackToTheBaseScene) {
    FreeInitFlow_Quibbert freeInit;
    freeInit.Setup();
    recovery->isRecoverySpin = true;
    features->currentBaseExtendInfo.reset();
    spin->strips.clear();
    // Set to values other than the expected ones, so the checks below prove that the flow has
    // written both.
    gameState->nextScene = GameScene::Free;
    gameState->nextState = GameState::Init;
    freeInit.DoReset();
    freeInit.Execute(nullptr);
    EXPECT_TRUE(freeInit.isJobComplete());
    EXPECT_EQ(gameState->nextScene, GameScene::Base);
    EXPECT_EQ(gameState->nextState, GameState::None) << "a change of scene, no state of the Free scene";
    // The strips stay empty because the flow turns back before it sets up any board.
    EXPECT_TRUE(spin->strips.empty());
    EXPECT_TRUE(recovery->isRecoverySpin) << "the base scene replays the recorded spin";
    freeInit.Sleep();
    recovery->isRecoverySpin = false;
}

TEST_F(QuibbertFeatureTest, AReplayedSeriesEndsInTheReplayOverNoticeAndTakesNoWin) {
    const Spin played = FindSpin([](const slotmath::SpinOutcome& o) { return o.respin.triggered; });
    CheckTriggerRespinCmd after;
    after.Setup();
    ShowBase(played);
    PlaySeries();
    ASSERT_TRUE(features->isRespinComplete);
    // Set after the series has played, so that the replay flag bears on the closing step alone.
    recovery->isReplay = true;
    const int64_t credit = balance->Credit();
    // The series has left events of its own; after this the list can hold just what the closing
    // step sends.
    gameEvents.clear();
    after.DoReset();
    after.Execute(nullptr);
    EXPECT_FALSE(after.isJobComplete()) << "it waits for the notice's button";
    EXPECT_EQ(gameEvents, (std::vector<std::string>{"ToLobby.ON_MESSAGE_POPUP"}));
    EXPECT_EQ(balance->Credit(), credit) << "a replay takes no win";
    // The command is still waiting for the button, and Sleep ends it without one.
    after.Sleep();
    recovery->isReplay = false;
}

// The respin counter shows for the series and leaves at its end; it has no collect board behind
// it, so its exit reports nothing and complains of nothing.
TEST_F(QuibbertFeatureTest, TheRespinCounterLeavesAtTheSeriesEndWithoutACollectBoard) {
    engine::GameObject* counter = engine::GameObject::Create("RespinTimes");
    // Inactive until panelObj is set, as the panel has to be known when the counter is enabled and
    // hides it.
    counter->SetActive(false);
    auto* view = counter->AddComponent<RespinTimesView>();
    engine::GameObject* panel = engine::GameObject::Create("Panel");
    panel->transform()->SetParent(counter->transform(), false);
    view->panelObj = panel;
    counter->SetActive(true);
    EXPECT_FALSE(panel->activeSelf()) << "hidden until a series starts";
    bus->Broadcast(FeatureEvent::REQUEST_SHOW_SPIN_TIME_PANEL);
    EXPECT_TRUE(panel->activeSelf());
    // Begins after the panel is shown, so it counts the errors of the exit alone.
    engine::LogCapture log;
    bus->Broadcast(FeatureEvent::REQUEST_HIDE_SPIN_TIME_PANEL);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    engine::Object::DestroyImmediate(counter);
}

// The shipped counter plays the respins left as its animation's state, from its entrance to its
// exit at the series' end.
TEST_F(QuibbertFeatureTest, TheShippedRespinCounterPlaysTheRespinsLeftAsItsState) {
    slottest::ShippedSceneParts scene("200001", "QuibbertFree.scene.json", {"FreeScene/RespinTimes"});
    auto* view = scene.Get<RespinTimesView>("FreeScene/RespinTimes");
    // Stops the test before the animator is used if any link from the view to its body is absent
    // in the scene.
    ASSERT_TRUE(view && view->animatorObj && view->animatorObj->animator()) << "the counter has a body that plays";
    engine::Animator* body = view->animatorObj->animator();
    // The name alone is not enough: a state without a clip could be entered and show nothing, so
    // its length must be above zero too.
    const auto playing = [&](const std::string& state) {
        const engine::AnimatorStateInfo info = body->GetCurrentAnimatorStateInfo(0);
        return info.IsName(state) && info.length > 0.0f;
    };
    bus->Broadcast(FeatureEvent::REQUEST_SHOW_SPIN_TIME_PANEL);
    EXPECT_TRUE(view->panelObj->activeSelf());
    EXPECT_TRUE(playing("Free_SpinTimesEnter"));
    for (const int32_t left : {3, 2, 1}) {
        // The event carries no number, so the model has to hold the new count before the
        // broadcast.
        features->hasRespinTimes = left;
        bus->Broadcast(FeatureEvent::REQUEST_SWITCH_SPIN_TIME);
        EXPECT_TRUE(playing(std::to_string(left))) << left;
    }
    bus->Broadcast(FeatureEvent::REQUEST_HIDE_SPIN_TIME_PANEL);
    EXPECT_TRUE(playing("Free_SpinTimesExit"));
}

}  // namespace
