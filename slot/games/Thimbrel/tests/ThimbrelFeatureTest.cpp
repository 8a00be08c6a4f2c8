/*
 * Tests the lock and hit features by driving the views, mediators and commands with broadcast
 * messages and reading back their state. The fixture supplies the proxies, the bus and the scene.
 * A test builds the views it needs, sets a lock record and screen or takes a simulated round, and
 * then sends the reel messages. Symbol 0 is the wild, 1 the C1, and 5 fills the other cells. Grids
 * and screens are indexed by column and then row, five by four.
 */
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/TransitionEvent.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/tests/CellLockFixture.h"
#include "slot/framework/tests/ReelSceneBuilder.h"
#include "slot/games/Thimbrel/FeatureEvent.h"
#include "slot/games/Thimbrel/FeatureProxy.h"
#include "slot/games/Thimbrel/FreeRollCompleteCmd_Thimbrel.h"
#include "slot/games/Thimbrel/HitViewMediator_Thimbrel.h"
#include "slot/games/Thimbrel/HitView_Thimbrel.h"
#include "slot/games/Thimbrel/LockWildMediator.h"
#include "slot/games/Thimbrel/LockWildView.h"
#include "slot/games/Thimbrel/WWFXView.h"
#include "slot/games/Thimbrel/WWFXViewMediator.h"
#include "slot/games/Thimbrel/WinParse_ExtendInfoCmd.h"

#include "tools/devserver/slotmath/SlotWire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace Korvane::Slot::Thimbrel;
using Korvane::Slot::GameScene;
using Korvane::Slot::GameState;
using Korvane::Slot::ReelEvent;

class ThimbrelFeatureTest : public slottest::CellLockFixture<FeatureProxy, WinParse_ExtendInfoCmd> {
protected:
    ThimbrelFeatureTest() : CellLockFixture("200038") {}

    void SetUp() override {
        CellLockFixture::SetUp();
        Grid();
    }
    std::vector<Korvane::ICommand*> Commands() override { return {&ways, &parse, &rollComplete}; }

    LockWildView& Overlays() {
        return Build<LockWildView>("LockWilds", [this](LockWildView& view) {
            // WW_Idle is the clip ShowWWBefore plays, so the template's animator needs that state.
            view.symbolPrefab = Template("Fx", ReelFixture::StatesOf({{"WW_Idle", 1.0f}}));
            view.symbolSettingCollection = ReelFixture::SymbolSettings(11);
        });
    }
    WWFXView& Effects(float lockLength) {
        return Build<WWFXView>("LockEffects", [this, lockLength](WWFXView& view) {
            // The template carries no animator states; the lock clip comes through anim, with the
            // length in seconds that the test chooses.
            view.symbolPrefab = Template("Fx", nullptr);
            view.anim = ReelFixture::StatesOf({{WWFXView::LOCK_CLIP, lockLength}});
        });
    }
    // A free game in which a later round wins through a cell an earlier round locked and showed,
    // and some round wins through a cell it locks itself.
    slottest::sample::Spin LockingGame() {
        return slottest::sample::FindIn(Game(), [this](const slotmath::SpinOutcome& outcome) {
            if (!outcome.triggered) return false;
            const auto grids = Grids(outcome);
            // One bit per cell, numbered column by column: cell 13 is column 13 / 4 = 3 and row 13
            // % 4 = 1.
            uint64_t shown = 0;
            bool earlier = false, now = false;
            for (size_t k = 0; k < grids.size(); ++k) {
                const auto& round = outcome.free.rounds[k];
                for (const auto& win : round.round.wayWins)
                    for (int32_t cell = 0; cell < 20; ++cell)
                        if (((win.cells >> cell) & 1) &&
                            grids[k][static_cast<size_t>(cell / 4)][static_cast<size_t>(cell % 4)]) {
                            // The round's grid includes its own new locks, so the shown bit is
                            // what separates a lock carried in from a fresh one.
                            earlier = earlier || ((shown >> cell) & 1);
                            now = now || !((shown >> cell) & 1);
                        }
                // Added after the wins were looked at, so a round's own locks count as earlier
                // only from the next round on. A locked cell without the wild on the screen is
                // left out, since LockWildMediator marks none there.
                for (int32_t cell = 0; cell < 20; ++cell)
                    if (grids[k][static_cast<size_t>(cell / 4)][static_cast<size_t>(cell % 4)] &&
                        round.shown[static_cast<size_t>(cell)] == 0)
                        shown |= uint64_t{1} << cell;
            }
            // Both kinds of win must occur in the one game, or the test that counts them would
            // have nothing to count.
            return earlier && now;
        });
    }

    FreeRollCompleteCmd_Thimbrel rollComplete;
};

// Plays the rounds in order and keeps the expected marks in before, updated by the mediator's own
// rule: locked and showing symbol 0 at reel stop.
TEST_F(ThimbrelFeatureTest, OnlyALockAlreadyShownBeforeTheSpinShowsItsWinningSymbolAsTheWild) {
    Overlays();
    const auto played = LockingGame();
    const auto grids = Grids(played.outcome);
    const auto reply = Reply(played);
    int32_t asWild = 0, keptOnNewLock = 0;
    CellFlags before(5, std::vector<bool>(4, false));
    for (size_t k = 0; k < grids.size(); ++k) {
        SCOPED_TRACE("round " + std::to_string(k + 1));
        TakeRound(reply, static_cast<int32_t>(k));
        ASSERT_TRUE(features->extendInfo());
        ASSERT_TRUE(features->NowWWs);
        EXPECT_EQ(*features->NowWWs, before) << "marked only once the reels stop";
        for (const auto& win : wins->winParseData->winInfos)
            for (const auto& cell : win.winSymbolPos) {
                const auto x = static_cast<size_t>(std::lround(cell.positions.x));
                const auto y = static_cast<size_t>(std::lround(cell.positions.y));
                // Locked by the record and marked in an earlier round: the win shows symbol 0. The
                // other branch takes in unlocked cells and fresh locks, which keep the screen's
                // id.
                if (grids[k][x][y] && before[x][y]) {
                    EXPECT_EQ(cell.id, 0);
                    ++asWild;
                } else {
                    EXPECT_EQ(cell.id, spin->screenSymbol[x][y]);
                    keptOnNewLock += grids[k][x][y].get<bool>();
                }
            }
        bus->Broadcast(ReelEvent::ON_ALL_REEL_STOP);
        // Updated after the win checks and the broadcast, so the next round starts with this
        // round's marks.
        for (size_t x = 0; x < 5; ++x)
            for (size_t y = 0; y < 4; ++y)
                if (grids[k][x][y] && spin->screenSymbol[x][y] == 0) before[x][y] = true;
        EXPECT_EQ(*features->NowWWs, before);
    }
    // Without these the loop could pass with one of its two branches never tried.
    EXPECT_GT(asWild, 0);
    EXPECT_GT(keptOnNewLock, 0);
    bus->Broadcast(Korvane::Slot::TransitionEvent::REQUEST_SHOW);
    EXPECT_FALSE(features->NowWWs) << "cleared as the free game is left";
}

TEST_F(ThimbrelFeatureTest, HeldOverlaysFillSlotsInOrderAndAShownCellBringsThemAllBack) {
    LockWildView& view = Overlays();
    bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
    // The repeated message must not build a second set of overlays; one set is 5 x 4 = 20
    // children.
    bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
    EXPECT_EQ(view.transform()->childCount(), 20) << "built once";
    view.Show(1, 2);
    view.Show(3, 0);
    view.Show(0, 3);
    EXPECT_EQ(view.countWW, 3);
    EXPECT_EQ(view.lockWWs[0].Get(), view.usingSymbolViews[1][2].Get());
    EXPECT_EQ(view.lockWWs[1].Get(), view.usingSymbolViews[3][0].Get());
    EXPECT_EQ(view.lockWWs[2].Get(), view.usingSymbolViews[0][3].Get());
    // Two of the three are hidden by hand and then only (1, 2) is shown; the other two must come
    // back with it.
    view.Hide(3, 0);
    view.Hide(0, 3);
    view.Show(1, 2);
    EXPECT_EQ(view.countWW, 3) << "a held cell is not held twice";
    EXPECT_TRUE(view.IsShown(3, 0));
    EXPECT_TRUE(view.IsShown(0, 3));

    // A locked cell whose reel did not stop on the wild gets no overlay and no mark.
    features->SetExtendInfo(FeatureExtendInfoForFreeGameResult{{{false, false, false, false},
                                                                {true, false, false, false},
                                                                {false, false, false, false},
                                                                {false, false, false, false},
                                                                {false, false, false, true}}});
    spin->screenSymbol.assign(5, std::vector<int32_t>(4, 5));
    // Both (1, 0) and (4, 3) are locked, but only (4, 3) shows symbol 0, so it alone becomes the
    // fourth held overlay.
    spin->screenSymbol[4][3] = 0;
    bus->Broadcast(ReelEvent::ON_ALL_REEL_STOP);
    EXPECT_FALSE(view.IsShown(1, 0));
    EXPECT_FALSE(features->IsNowWW(1, 0));
    EXPECT_TRUE(view.IsShown(4, 3));
    EXPECT_TRUE(features->IsNowWW(4, 3));
    EXPECT_EQ(view.countWW, 4);

    // The win message for (4, 3) hides its overlay; clearing the win reaches ShowWWBefore, which
    // switches it on again and starts the idle clip.
    wins->winSymbolChangePos = engine::Vector2(4, 3);
    bus->Broadcast("WinEvent.ON_WIN_SYMBOL_SHOW");
    EXPECT_FALSE(view.IsShown(4, 3));
    bus->Broadcast("WinEvent.ON_CLEAR_WIN");
    EXPECT_TRUE(view.IsShown(4, 3));
    EXPECT_TRUE(view.usingSymbolViews[4][3]->IsPlayClipName("WW_Idle"));

    bus->Broadcast(Korvane::Slot::TransitionEvent::REQUEST_SHOW);
    EXPECT_EQ(view.countWW, 0);
    EXPECT_FALSE(view.IsShown(1, 2));
    view.Show(2, 2);
    EXPECT_EQ(view.lockWWs[0].Get(), view.usingSymbolViews[2][2].Get()) << "a new free game starts at slot 0";
}

// Takes one view through rounds 3 to 6, so a later round starts with the effects that earlier ones
// left shown.
TEST_F(ThimbrelFeatureTest, RollCompleteWaitsForANewLocksEffectOnlyAndAnEffectEndedBeforeItOrCutShortIsNotMissed) {
    WWFXView& effects = Effects(1.5f);
    bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
    features->SetExtendInfo(FeatureExtendInfoForFreeGameResult{{{true, false, false, false},
                                                                {false, false, false, false},
                                                                {false, false, false, false},
                                                                {false, false, false, false},
                                                                {false, false, false, false}}});
    spin->screenSymbol.assign(5, std::vector<int32_t>(4, 5));
    spin->screenSymbol[0][0] = 0;
    // The first value is the round number, which SetLockRound stores.
    spin->roundInfo = Korvane::Protocol::RoundInfo{3, 8, 0};
    gameState->curState = GameState::RollComplete;

    // Round 3 locks a new cell: the state lasts the lock animation's 1.5 s.
    bus->Broadcast(ReelEvent::ON_ALL_REEL_STOP);
    EXPECT_EQ(features->LockRound(), 3);
    EXPECT_TRUE(effects.IsShown(0, 0));
    // The same command object serves all the rounds here, so it is reset before each run.
    rollComplete.DoReset();
    const float start = engine::Time::time();
    rollComplete.Execute(nullptr);
    EXPECT_FALSE(rollComplete.isJobComplete());
    // The 5-second limit only stops a stuck run; the check below wants 1.5 s, give or take 0.05 s.
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return rollComplete.isJobComplete(); }, engine::RunLimit::Seconds(5)));
    EXPECT_NEAR(engine::Time::time() - start, 1.5f, 0.05f);
    EXPECT_EQ(gameState->nextState, GameState::ShowScatter);

    // Round 4: the cell is locked already: no effect, no message, RollComplete at once.
    spin->roundInfo = Korvane::Protocol::RoundInfo{4, 8, 0};
    bus->Broadcast(ReelEvent::ON_ALL_REEL_STOP);
    // Still 3, because the view returns before SetLockRound when the effect is already shown; with
    // no new lock in round 4 the command has nothing to wait for.
    EXPECT_EQ(features->LockRound(), 3);
    rollComplete.DoReset();
    rollComplete.Execute(nullptr);
    EXPECT_TRUE(rollComplete.isJobComplete());

    // Round 5 locks another cell whose effect ends before RollComplete begins.
    features->SetExtendInfo(FeatureExtendInfoForFreeGameResult{{{true, false, false, false},
                                                                {false, true, false, false},
                                                                {false, false, false, false},
                                                                {false, false, false, false},
                                                                {false, false, false, false}}});
    // Symbol 0 is still on (0, 0) from round 3, so this reel stop offers both cells to the view
    // and only (1, 1) starts an effect.
    spin->screenSymbol[1][1] = 0;
    spin->roundInfo = Korvane::Protocol::RoundInfo{5, 8, 0};
    bus->Broadcast(ReelEvent::ON_ALL_REEL_STOP);
    EXPECT_EQ(features->LockRound(), 5);
    // 2.0 s is longer than the 1.5 s clip, so LockBroadcast has already run when the command
    // starts.
    engine::Engine::RunFor(2.0);
    rollComplete.DoReset();
    rollComplete.Execute(nullptr);
    EXPECT_TRUE(rollComplete.isJobComplete()) << "the ended effect is remembered for its round";

    std::vector<std::string> lines;
    effects.AppendConsoleLines(lines);
    ASSERT_EQ(lines.size(), 1u);
    // The words count from 1: cell (0, 0) is reel 1 row 1. No suffix follows, as nothing is
    // playing any more.
    EXPECT_EQ(lines[0], "lock effects: reel 1 row 1, reel 2 row 2");

    // Round 6's effect is cut short as the view goes: its wait ends all the same.
    features->SetExtendInfo(FeatureExtendInfoForFreeGameResult{{{true, false, false, false},
                                                                {false, true, false, false},
                                                                {false, false, true, false},
                                                                {false, false, false, false},
                                                                {false, false, false, false}}});
    spin->screenSymbol[2][2] = 0;
    spin->roundInfo = Korvane::Protocol::RoundInfo{6, 8, 0};
    bus->Broadcast(ReelEvent::ON_ALL_REEL_STOP);
    rollComplete.DoReset();
    rollComplete.Execute(nullptr);
    EXPECT_FALSE(rollComplete.isJobComplete());
    // Disabling the object runs OnDisable, where EndPlaying calls the unfinished effect's
    // callback; that ends the wait with no time passing.
    effects.gameObject()->SetActive(false);
    EXPECT_TRUE(rollComplete.isJobComplete());
    // Enabled again so that OnEnable registers the view before the transition message asks for the
    // clear.
    effects.gameObject()->SetActive(true);
    bus->Broadcast(Korvane::Slot::TransitionEvent::REQUEST_SHOW);
    EXPECT_FALSE(effects.IsShown(0, 0));
}

TEST_F(ThimbrelFeatureTest, TheFreeGamesLocksEndWithItSoABaseWildOnALockedCellLocksNothing) {
    LockWildView& overlays = Overlays();
    WWFXView& effects = Effects(1.0f);
    bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
    const auto played = LockingGame();
    const auto grids = Grids(played.outcome);
    const auto reply = Reply(played);
    const auto last = static_cast<int32_t>(grids.size()) - 1;
    // Only the last round is taken, since its grid is the record in place when the free game ends.
    TakeRound(reply, last);
    int32_t lockedX = -1, lockedY = -1;
    // Finds the first locked cell; the inner break leaves lockedX set, which ends the outer loop
    // as well.
    for (int32_t x = 0; x < 5 && lockedX < 0; ++x)
        for (int32_t y = 0; y < 4; ++y)
            if (grids[static_cast<size_t>(last)][static_cast<size_t>(x)][static_cast<size_t>(y)].get<bool>()) {
                lockedX = x, lockedY = y;
                break;
            }
    ASSERT_GE(lockedX, 0) << "the last free round holds a lock";
    // The free game's last reels stop with the wild on that cell.
    spin->screenSymbol[static_cast<size_t>(lockedX)][static_cast<size_t>(lockedY)] = 0;
    bus->Broadcast(ReelEvent::ON_ALL_REEL_STOP);
    // Runs past the 1.0 s effect, so nothing is left playing at the transition.
    engine::Engine::RunFor(1.1);
    ASSERT_TRUE(overlays.IsShown(lockedX, lockedY));

    // The transition out of the free game, then a base spin whose wild lands on that cell; the base
    // scene reads no lock grid, so the free game's last one must not stand in for it.
    bus->Broadcast(Korvane::Slot::TransitionEvent::REQUEST_SHOW);
    EXPECT_FALSE(features->extendInfo()) << "the free game's record goes with it";
    gameState->curScene = GameScene::Base;
    spin->screenSymbol.assign(5, std::vector<int32_t>(4, 5));
    // The wild sits on the very cell that was locked; with no record, both OnDataSetup methods
    // return before showing or marking anything.
    spin->screenSymbol[static_cast<size_t>(lockedX)][static_cast<size_t>(lockedY)] = 0;
    bus->Broadcast(ReelEvent::ON_ALL_REEL_STOP);
    EXPECT_FALSE(overlays.IsShown(lockedX, lockedY));
    EXPECT_FALSE(effects.IsShown(lockedX, lockedY));
    EXPECT_FALSE(features->IsNowWW(lockedX, lockedY));
    // This message would switch overlays back on if Clear had left any in lockWWs.
    bus->Broadcast("WinEvent.ON_CLEAR_WIN");
    EXPECT_FALSE(overlays.IsShown(lockedX, lockedY)) << "nothing held comes back either";
}

// Lands all 20 reels, one message each, and watches countWW to see which landing played a hit.
TEST_F(ThimbrelFeatureTest, AC1LandingOnTheMiddleColumnPlaysItsHitAndTheBottomRowOnlyAfterAnotherAbove) {
    HitView_Thimbrel& hits = Build<HitView_Thimbrel>("Hits", [this](HitView_Thimbrel& view) {
        view.symbolPrefab = Template("Fx", nullptr);
        view.anim = ReelFixture::StatesOf({{HitView_Thimbrel::HIT_CLIP, 1.0f}});
    });
    bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
    struct Case {
        const char* what;
        std::vector<std::pair<int32_t, int32_t>> c1;  // (column, row)
        std::vector<int32_t> hitRows;
        // Reels are numbered row by row here, unlike the cells in LockingGame: reel = row * 5 +
        // column. In column 2, row 0 is reel 2 and row 3 is 3 * 5 + 2 = 17, so the bottom row
        // lands after the rows above it.
        int32_t lastHitReel;  // the reel whose landing plays the last hit, -1 for none
    };
    const std::vector<Case> cases{
        {"row 0", {{2, 0}}, {0}, 2},
        {"row 3 alone", {{2, 3}}, {}, -1},
        {"rows 1 and 3", {{2, 1}, {2, 3}}, {1, 3}, 17},
        {"outside column 2", {{1, 0}, {3, 2}}, {}, -1},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        spin->screenSymbol.assign(5, std::vector<int32_t>(4, 5));
        for (auto [x, y] : one.c1) spin->screenSymbol[static_cast<size_t>(x)][static_cast<size_t>(y)] = 1;
        bus->Broadcast(ReelEvent::ON_SPIN_DATA_SETUP);
        int32_t lastHitReel = -1, played = 0;
        for (int32_t reel = 0; reel < 20; ++reel) {
            bus->Broadcast(ReelEvent::ON_SINGLE_REEL_DAMPING);
            // The count goes up with each hit, so its last rise gives the reel that played the
            // last one.
            if (hits.countWW > played) played = hits.countWW, lastHitReel = reel;
        }
        std::vector<int32_t> rows;
        for (int32_t row = 0; row < 4; ++row)
            if (hits.IsShown(row)) rows.push_back(row);
        EXPECT_EQ(rows, one.hitRows);
        EXPECT_EQ(lastHitReel, one.lastHitReel);
        // Hits and count are gone once the reels stop, which lets the next case use the same view
        // from 0.
        bus->Broadcast(ReelEvent::ON_ALL_REEL_STOP);
        EXPECT_EQ(hits.countWW, 0);
        EXPECT_FALSE(hits.IsShown(0));
    }
}

}  // namespace
