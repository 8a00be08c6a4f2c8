/*
 * Runs the commands around the win display against shared proxies and checks what they leave
 * there. A test fills the spin, balance and game state models, readies a command with Setup and
 * DoReset, and in most cases calls Execute. It then broadcasts on the shared IListener the notice
 * a display or partner would send, and compares isJobComplete and the proxies before and after.
 * The commands and the test meet only through those shared objects, so state left by one case is
 * visible to the next unless the loop resets it.
 */
#include "app/bridge/GameBridge.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/flows/BaseAfterShowWinCmd.h"
#include "slot/framework/reels/ReelHitEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/framework/win/AfterScatterHitCmd.h"
#include "slot/framework/win/ChangeWinScrollingSoundCmd.h"
#include "slot/framework/win/FiveOfAKindCmd.h"
#include "slot/framework/win/WinBalanceCmd.h"
#include "slot/framework/win/WinScatterHitCmd.h"
#include "slot/framework/win/WinScatterParserCmd.h"
#include "slot/framework/win/WinScatterSlowMotionCmd.h"
#include "slot/framework/win/WinScatter_LuckyDrawParserCmd.h"

namespace {

using Korvane::Protocol::SpecialFeatureResult;
using Korvane::Slot::WinProxy;

constexpr int32_t S = 1;  // the scatter
constexpr int32_t W = 0;  // the wild
constexpr int32_t o = 5;  // anything else

// Builds one special hit as the spin reply would carry it. The outer vector runs over reels and
// the inner one over rows; a reel without marks is nullopt rather than a row of false. The marks
// are reel 0 row 0 and reel 2 row 2, which is why the parser test expects two cells, and the win
// of 75 is the credit it expects back.
SpecialFeatureResult Hit(const char* name) {
    SpecialFeatureResult result;
    result.specialHitInfo = name;
    result.specialScreenWin = 75;
    result.specialScreenHitData = std::vector<std::optional<std::vector<bool>>>{
        std::vector<bool>{true, false, false}, std::nullopt, std::vector<bool>{false, false, true}};
    return result;
}

// The flow commands around the win display, on the sample title's models; the display's side of
// the bus is played by the test.
class WinFlowCommandsTest : public slottest::SpinModelFixture {
protected:
    void SetUp() override {
        SpinModelFixture::SetUp();
        winProxy = Shared<WinProxy>();
        reelProxy = Shared<Korvane::Slot::ReelProxy>();
        // The grid is indexed by reel, then row. The one scatter sits at reel 2, row 2, under the
        // second mark of Hit, so the parser test can read the symbol id of that cell from the
        // screen.
        spin->screenSymbol = {{o, o, o}, {o, o, o}, {o, o, S}, {o, o, o}, {o, o, o}};
    }
    void TearDown() override {
        // The test's own references go before the fixture's teardown, so that it runs without this
        // class still holding the proxies.
        winProxy.reset();
        reelProxy.reset();
        SpinModelFixture::TearDown();
    }
    // A template, so the three calls are made on the concrete command type. Settings that a
    // command takes as fields have to be assigned before this call, because Setup, DoReset and
    // Execute follow one another without a pause.
    template <class Command>
    void Run(Command& command) {
        command.Setup();
        command.DoReset();
        command.Execute(nullptr);
    }
    // Columns of a 5 x 3 screen: true where the column holds a scatter (in its middle row).
    static Korvane::Slot::SpinProxy::Grid ScreenWith(std::vector<bool> scatters) {
        Korvane::Slot::SpinProxy::Grid screen;
        for (bool s : scatters) screen.push_back({o, s ? S : o, o});
        return screen;
    }
    // Per reel whether any of its cells is marked.
    std::vector<bool> MarkedReels() const {
        // Flattens scatterHit to one flag per reel, since the landing cases care about which reels
        // are marked and not about the row. For example {false, true, false} becomes true.
        std::vector<bool> marked;
        for (const auto& reel : reelProxy->scatterHit)
            marked.push_back(std::find(reel.begin(), reel.end(), true) != reel.end());
        return marked;
    }

    std::shared_ptr<WinProxy> winProxy;
    std::shared_ptr<Korvane::Slot::ReelProxy> reelProxy;
};

// Which special-hit names trigger, for the free-game parser and the pick-screen one: only the
// first known name counts, and the trigger completes on the display's notice.
TEST_F(WinFlowCommandsTest, TheTriggerParsersKnowTheirNamesAndTakeTheFirst) {
    using Korvane::Slot::GameScene;
    // The order inside hits matters: in the first case noSpecialHit is passed over, freeGame_03 is
    // taken and reSpin_01 is ignored. The two parsers know different names, so luckyDraw selects
    // which one runs. An empty scene means the command must finish at once and leave no
    // scatterInfo.
    const struct {
        const char* name;
        bool luckyDraw;
        std::vector<const char*> hits;
        std::optional<GameScene> scene;  // none: no trigger
    } cases[] = {
        {"free game and respin: the first", false, {"noSpecialHit", "freeGame_03", "reSpin_01"}, GameScene::Free},
        {"respin", false, {"reSpin_10"}, GameScene::Free},
        {"beyond the table", false, {"freeGame_11", "baseGame"}, std::nullopt},
        {"no special hit", false, {}, std::nullopt},
        {"pick screen: free game 3", true, {"freeGame_03"}, GameScene::Free},
        {"pick screen: free game 5 is none", true, {"freeGame_05"}, std::nullopt},
        {"pick screen: the wait for the pick", true, {"waitingForClient"}, GameScene::LuckyDraw},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the scatterInfo of the case before; otherwise a case without a trigger would find
        // the old one and fail.
        winProxy->Clear();
        spin->specialFeatureResult.clear();
        for (const char* hit : c.hits) spin->specialFeatureResult.push_back(Hit(hit));
        gameState->curScene = GameScene::Base;
        // Starts from a state other than Transition, so the check at the end of the loop proves
        // that the command moved it.
        gameState->nextState = GameState::AfterScatter;
        Korvane::Slot::WinScatterParserCmd lines;
        Korvane::Slot::WinScatter_LuckyDrawParserCmd picks;
        // Both parsers are constructed but only the chosen one is run; the base reference lets the
        // checks below ask either for completion. The cast on one branch gives the conditional a
        // common type.
        Korvane::ICommand& command = c.luckyDraw ? static_cast<Korvane::ICommand&>(picks) : lines;
        if (c.luckyDraw)
            Run(picks);
        else
            Run(lines);
        if (!c.scene) {
            EXPECT_TRUE(command.isJobComplete());
            EXPECT_FALSE(winProxy->scatterInfo);
            continue;
        }
        // ASSERT rather than EXPECT, because the lines below dereference scatterInfo and would
        // have nothing to read; the size check guards the indexing in the same way.
        ASSERT_TRUE(winProxy->scatterInfo);
        EXPECT_EQ(winProxy->scatterInfo->nextScene, *c.scene);
        const auto& cells = winProxy->scatterInfo->winInfo.winSymbolPos;
        ASSERT_EQ(cells.size(), 2u);
        EXPECT_EQ(cells[0].positions, engine::Vector2(0, 0));
        EXPECT_EQ(cells[1].positions, engine::Vector2(2, 2));
        EXPECT_EQ(cells[1].id, S);
        EXPECT_FALSE(cells[0].showWinCredit);
        EXPECT_EQ(winProxy->scatterInfo->winInfo.lineIndex, -1);
        // The credit of a single hit. The first case carries three hits of 75 each, so a sum over
        // them would show up here.
        EXPECT_EQ(winProxy->scatterInfo->winInfo.winCredit, 75);
        // With a trigger the job stays open after Execute. Only the broadcast closes it, and the
        // next scene and state are checked after that.
        EXPECT_FALSE(command.isJobComplete());
        Shared<IListener>()->Broadcast(Korvane::Slot::WinEvent::ON_SCATTER_TRIGGER_COMPLETE);
        EXPECT_TRUE(command.isJobComplete());
        EXPECT_EQ(gameState->nextScene, *c.scene);
        EXPECT_EQ(gameState->nextState, GameState::Transition);
    }
}

// The scatter landing marks: the first three reels, the fourth once a scatter landed, never the
// fifth; a broken chain clears the rest. And the slow motion: every scatter reel after two with
// scatters, while the chain holds; it only sets flags.
TEST_F(WinFlowCommandsTest, ScatterLandingMarksAndSlowMotionFollowTheChain) {
    // In "reels 0 and 3" the second scatter lands on reel 3, so only reel 4 is slowed. In "two
    // first reels" the chain holds through reel 1 and slows reel 2, but reel 2 has no scatter, so
    // reels 3 and 4 run normally. Without the chain rule the same start slows reels 2, 3 and 4,
    // and the scatter on reel 4 still gets no mark.
    const struct {
        const char* name;
        std::vector<bool> scatters;
        bool sequence;
        std::vector<bool> marked;
        std::vector<bool> slow;
    } cases[] = {
        {"reels 0 and 3",
         {true, false, false, true, false},
         false,
         {true, false, false, true, false},
         {false, false, false, false, true}},
        {"reels 3 and 4",
         {false, false, false, true, true},
         false,
         {false, false, false, false, false},
         {false, false, false, false, false}},
        {"chain broken on reel 1",
         {true, false, true, true, true},
         true,
         {true, false, false, false, false},
         {false, false, false, false, false}},
        {"two first reels",
         {true, true, false, false, false},
         true,
         {true, true, false, false, false},
         {false, false, true, false, false}},
        {"two first reels, no chain",
         {true, true, false, false, true},
         false,
         {true, true, false, false, false},
         {false, false, true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        spin->screenSymbol = ScreenWith(c.scatters);
        // Run is not used here: neither command is executed. After Setup and DoReset they do their
        // work when the spin data notice is broadcast, so both must be ready before it.
        Korvane::Slot::WinScatterHitCmd marks;
        marks.ReelWithScatter = std::vector<bool>(5, true);
        marks.isSequence = c.sequence;
        marks.scatterID = S;
        marks.wildID = W;
        marks.Setup();
        marks.DoReset();
        Korvane::Slot::WinScatterSlowMotionCmd slow;
        slow.reelWithScatter = std::vector<bool>(5, true);
        slow.reelSlowMotionSound = {"Slow0", "Slow1", "Slow2", "Slow3", "Slow4"};
        slow.isSequence = c.sequence;
        slow.scatterID = S;
        slow.wildID = W;
        slow.Setup();
        slow.DoReset();
        // Every case starts with five unslowed reels and empty sounds, so a flag or sound found
        // afterwards was set in this case. The scatter marks are not cleared here; the second case
        // expects none although the first marked reels 0 and 3, so old marks must not survive.
        reelProxy->reelRollingInfo.needSlowMotion.assign(5, false);
        reelProxy->reelRollingInfo.slowMotionSounds.assign(5, "");
        Shared<IListener>()->Broadcast("SpinProxyEvent.ON_SPIN_DATA_SETUP");
        EXPECT_TRUE(marks.isJobComplete());
        EXPECT_TRUE(slow.isJobComplete());
        EXPECT_EQ(MarkedReels(), c.marked);
        EXPECT_EQ(reelProxy->reelRollingInfo.needSlowMotion, c.slow);
        // A slowed reel gets the sound at its own index, such as "Slow4" for reel 4, and the
        // others keep the empty string.
        for (size_t x = 0; x < 5; ++x)
            EXPECT_EQ(reelProxy->reelRollingInfo.slowMotionSounds[x], c.slow[x] ? "Slow" + std::to_string(x) : "") << x;
    }
    // A wild counts as a scatter only where the game says so.
    spin->screenSymbol = {{o, W, o}, {o, o, o}, {o, o, o}, {o, o, o}, {o, o, o}};
    for (bool wildCounts : {false, true}) {
        Korvane::Slot::WinScatterHitCmd marks;
        marks.ReelWithScatter = std::vector<bool>(5, true);
        marks.scatterID = S;
        marks.wildID = W;
        marks.wildCanBeScatter = wildCounts;
        marks.Setup();
        marks.DoReset();
        Shared<IListener>()->Broadcast("SpinProxyEvent.ON_SPIN_DATA_SETUP");
        // Compares the whole reel, so the mark has to sit on the wild's own row, the middle one,
        // and nowhere else.
        EXPECT_EQ(reelProxy->scatterHit[0], (std::vector<bool>{false, wildCounts, false}));
    }
}

// The small flow commands: the landing end waits for the landing layer; the balance takes the
// win of the scene; five of a kind waits for its show unless a big win or a skipped symbol
// rules it out; the count-up sounds change below the multiple only.
TEST_F(WinFlowCommandsTest, TheSmallFlowCommandsCompleteAsTheirPartnersAnswer) {
    Korvane::Slot::AfterScatterHitCmd after;
    Run(after);
    EXPECT_FALSE(after.isJobComplete());
    Shared<IListener>()->Broadcast(Korvane::Slot::ReelHitEvent::ON_HIT_COMPLETE);
    EXPECT_TRUE(after.isJobComplete());

    // Picks a sample spin that won in the base game without a trigger, so the expected balance is
    // a plain nonzero base win.
    const auto played =
        slottest::sample::Find([](const slotmath::SpinOutcome& won) { return !won.triggered && won.base.Win() > 0; });
    spin->SetData(Reply(played));
    Korvane::Slot::WinBalanceCmd balanceCmd;
    gameState->curScene = GameScene::Base;
    Run(balanceCmd);
    EXPECT_TRUE(balanceCmd.isJobComplete());
    EXPECT_EQ(balance->Win(), played.outcome.TotalWin());
    // A value set by hand, so the free game scene can be seen to take this field and not the
    // spin's total. The Link run after it must leave the 321 in place.
    spin->afterAccumulateWinWithoutBaseGameWin = 321;
    gameState->curScene = GameScene::Free;
    Run(balanceCmd);
    EXPECT_EQ(balance->Win(), 321);
    gameState->curScene = GameScene::Link;
    Run(balanceCmd);
    EXPECT_EQ(balance->Win(), 321) << "other scenes keep their win";

    auto table = std::make_shared<Korvane::Slot::WinScrollingSetting>();
    // The multiples are ascending and 19.99 and 20 sit on either side of the limit that the sound
    // change at the end of this test looks for. Only the last level, at 50, becomes a big win.
    for (float multiple : {0.0f, 10.0f, 19.99f, 20.0f, 50.0f}) {
        Korvane::Slot::WinScrollingSetting::ScrollingSetting level;
        level.multiple = multiple;
        level.scrollingSoundName = "Old";
        table->settings.push_back(level);
    }
    scrolling->baseScrollingSetting = table;
    table->settings.back().winEffectType = WinScrollType::BigWin;
    gameState->curScene = GameScene::Base;
    Korvane::Slot::WinInfo five;
    five.winCombo = 5;
    five.winSymbol = 4;
    // The win parsed for each case is five of symbol 4, so a skip list of {4} rules it out. With
    // big wins skipped throughout, 60 times the bet reaches the level at 50 and completes at once,
    // while 19 times stays below it and waits.
    const struct {
        const char* name;
        bool feature;
        std::vector<int32_t> skip;
        float multiple;
        bool waits;
    } fives[] = {
        {"shown", false, {}, 0, true},
        {"a skipped symbol", false, {4}, 0, false},
        {"after the feature", true, {}, 0, true},
        {"a big win goes first", false, {}, 60, false},
        {"a small win with the skip on", false, {}, 19, true},
    };
    for (const auto& c : fives) {
        SCOPED_TRACE(c.name);
        winProxy->winParseData = Korvane::Slot::WinParseData{{five}};
        Korvane::Slot::FiveOfAKindCmd cmd;
        cmd.isDisplayFeature = c.feature;
        cmd.skipSymbolIDs = c.skip;
        cmd.skipIfBigWin = true;
        spin->totalWin = static_cast<int64_t>(c.multiple) * balance->TotalBet();
        Run(cmd);
        EXPECT_EQ(cmd.isJobComplete(), !c.waits);
        if (!c.waits) continue;
        if (c.feature) Shared<IListener>()->Broadcast("FeatureProxyEvent.ON_FEATURE_END_SHOW_FIVE_OF_A_KIND");
        // For the feature case this shows that the end-of-feature notice alone does not finish the
        // job; the show's own completion notice is still needed.
        EXPECT_FALSE(cmd.isJobComplete());
        Shared<IListener>()->Broadcast(Korvane::Slot::UIEvent::ON_FIVE_OF_A_KIND_COMPLETE);
        EXPECT_TRUE(cmd.isJobComplete());
    }

    Korvane::Slot::ChangeWinScrollingSoundCmd sounds;
    sounds.scrollingSoundName = "Small";
    sounds.scrollingEndSoundName = "SmallEnd";
    Run(sounds);
    EXPECT_TRUE(sounds.isJobComplete());
    std::vector<std::string> names;
    for (const auto& level : table->settings)
        names.push_back(level.scrollingSoundName + "/" + level.scrollingEndSoundName);
    // The command edits the shared table in place, so the test reads the result through its own
    // pointer. The levels at 0, 10 and 19.99 take both new names; 20 and 50 keep "Old" and their
    // unset end sound.
    EXPECT_EQ(names, (std::vector<std::string>{"Small/SmallEnd", "Small/SmallEnd", "Small/SmallEnd", "Old/", "Old/"}));
}

// The round's end pays what the balance holds: a win the parsers marked, or a feature's win
// after a trigger that paid no line of its own; a round without a win pays nothing.
TEST_F(WinFlowCommandsTest, TheRoundsEndPaysTheBalancesWinWhetherOrNotALineWasMarked) {
    const struct {
        const char* name;
        bool marked;
        int64_t win;
        int64_t paid;
    } cases[] = {
        {"a marked line win", true, 69, 69},
        {"a feature's win after a bare trigger", false, 174, 174},
        {"no win", false, 0, 0},
    };
    int64_t lobbyCredit = 1000;  // the credit lives in the lobby, moved by the game's reports
    GameBridge::Instance()->RegisterGameToLobbyEvent(
        [&](Korvane::Slot::SlotGameToLobbyUpdate evt, const engine::ObjectArray& args) {
            // The report carries the new credit and not the difference, so it is assigned and not
            // added.
            if (evt == Korvane::Slot::SlotGameToLobbyUpdate::ON_CREDIT_CHANGE) lobbyCredit = args.at(0).As<int64_t>();
        },
        [&] { return lobbyCredit; });
    gameState->curScene = GameScene::Base;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        winProxy->haveWin = c.marked;
        balance->SetWin(c.win);
        // The lobby credit carries over from case to case, so each one is measured from its own
        // starting point.
        const int64_t before = lobbyCredit;
        Korvane::Slot::BaseAfterShowWinCmd end;
        Run(end);
        EXPECT_TRUE(end.isJobComplete());
        // The balance holds the win in units of the denomination and the lobby does not, so a win
        // of 69 raises the lobby credit by 69 times denom.
        EXPECT_EQ(lobbyCredit - before, c.paid * balance->denom);
    }
}

}  // namespace
