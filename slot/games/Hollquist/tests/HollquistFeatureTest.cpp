/*
 * Checks how the Hollquist lock grid goes from a reply to the parsed wins and the overlay wilds,
 * and where the twenty reels stand at set-up. Most tests search the slot's own maths for an
 * outcome of the shape they need, turn it into a reply and feed it in by round with TakeRound.
 * What they expect comes from the same outcome, so no fixed reels are written down here. A test of
 * the overlays calls BuildOverlays before its first TakeRound, so that the view exists when the
 * grid is parsed.
 */
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/tests/CellLockFixture.h"
#include "slot/framework/tests/ReelSceneBuilder.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/games/Hollquist/BaseInitFlow_20ReelCmd.h"
#include "slot/games/Hollquist/FeatureProxy.h"
#include "slot/games/Hollquist/FreeInitFlow_20ReelCmd.h"
#include "slot/games/Hollquist/LockWildMediator.h"
#include "slot/games/Hollquist/LockWildView.h"
#include "slot/games/Hollquist/WinParse_ExtendInfoCmd.h"

#include "tools/devserver/slotmath/SlotWire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace Korvane::Slot::Hollquist;
using Korvane::Slot::GameScene;

// The base fixture supplies the game, the replies and the proxies. This class adds the overlay
// view, which stays null in a test that does not call BuildOverlays, so ShownCount may be used
// only after that call.
class HollquistFeatureTest : public slottest::CellLockFixture<FeatureProxy, WinParse_ExtendInfoCmd> {
protected:
    HollquistFeatureTest() : CellLockFixture("200037") {}

    // The overlay view over the reels' grid, built at the reels' set-up.
    LockWildView& BuildOverlays() {
        // The prefab and the symbol settings are filled in by the callback, ahead of the set-up
        // notice below that makes the view build its copies. The template's name, "Wild", turns up
        // again in the name of each copy.
        view = &Build<LockWildView>("LockWilds", [this](LockWildView& overlays) {
            overlays.symbolPrefab = Template("Wild", nullptr);
            overlays.symbolSettingCollection = ReelFixture::SymbolSettings(11);
        });
        host = view->gameObject();
        // The grid has to stand before the notice goes out, because the overlays are laid over its
        // cells.
        Grid();
        bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
        return *view;
    }
    // IsShown adds as 0 or 1, so the sum runs from 0 to 20 over five columns of four rows.
    int32_t ShownCount() const {
        int32_t shown = 0;
        for (int32_t x = 0; x < 5; ++x)
            for (int32_t y = 0; y < 4; ++y) shown += view->IsShown(x, y);
        return shown;
    }

    engine::Ref<engine::GameObject> host;
    LockWildView* view = nullptr;
};

// Plays a whole free game through the parse and compares each winning cell with the lock grid of
// its own round. The outcome must have wins through both a 1 and a 2, otherwise one of the two
// wild cases would never be met.
TEST_F(HollquistFeatureTest, AWinningCellLockedOneOrTwoIsShownAsTheWildAndOneOfZeroKeepsItsSymbol) {
    // A free game with a win through a cell locked in an earlier round and one through a cell
    // locked by its own wild.
    const auto played = slottest::sample::FindIn(Game(), [this](const slotmath::SpinOutcome& outcome) {
        if (!outcome.triggered) return false;
        const auto grids = Grids(outcome);
        bool earlier = false, now = false;
        for (size_t k = 0; k < grids.size(); ++k)
            for (const auto& win : outcome.free.rounds[k].round.wayWins)
                for (int32_t cell = 0; cell < 20; ++cell)
                    if ((win.cells >> cell) & 1) {
                        // The bits of a win's mask run down the columns, four to a column: bit 13
                        // is column 13 / 4 = 3, row 13 % 4 = 1.
                        const int32_t value = grids[k][static_cast<size_t>(cell / 4)][static_cast<size_t>(cell % 4)];
                        earlier = earlier || value == 2;
                        now = now || value == 1;
                    }
        return earlier && now;
    });
    const auto grids = Grids(played.outcome);
    const auto reply = Reply(played);
    // The address is kept, not a copy: a later call with the same reply has to hand back this very
    // vector, which shows that the records were not parsed anew.
    const std::vector<FreeRecord>* first = &features->FreeRoundRecords(reply);
    // Indexed by lock value, so three entries cover 0, 1 and 2; entry 0 stays unused because cells
    // of value 0 are counted in `kept`.
    int32_t asWild[3] = {0, 0, 0};  // winning cells shown as the wild, by lock value
    int32_t kept = 0;
    for (size_t k = 0; k < grids.size(); ++k) {
        SCOPED_TRACE("round " + std::to_string(k + 1));
        TakeRound(reply, static_cast<int32_t>(k));
        EXPECT_TRUE(parse.isJobComplete());
        ASSERT_TRUE(features->extendInfo());
        EXPECT_EQ(features->extendInfo()->lockWildPosition, grids[k].get<std::vector<std::vector<int32_t>>>());
        EXPECT_EQ(&features->FreeRoundRecords(reply), first) << "the reply is read once";
        ASSERT_TRUE(wins->winParseData);
        for (const auto& win : wins->winParseData->winInfos)
            for (const auto& cell : win.winSymbolPos) {
                // Positions are floats, so they are rounded to the nearest cell before they serve
                // as indexes.
                const auto x = static_cast<size_t>(std::lround(cell.positions.x));
                const auto y = static_cast<size_t>(std::lround(cell.positions.y));
                const int32_t value = grids[k][x][y];
                if (value > 0) {
                    // Symbol id 0 is the wild. The cell must carry it whatever symbol the reel
                    // shows there.
                    EXPECT_EQ(cell.id, 0) << x << "x" << y;
                    ++asWild[value];
                } else {
                    EXPECT_EQ(cell.id, spin->screenSymbol[x][y]) << x << "x" << y;
                    // An unlocked cell may hold a wild of its own, which proves nothing about
                    // keeping a symbol, so only the others count.
                    kept += cell.id != 0;
                }
            }
    }
    // Without these totals the test would pass on a game whose loops never reached one of the
    // three cases.
    EXPECT_GT(asWild[1], 0);
    EXPECT_GT(asWild[2], 0);
    EXPECT_GT(kept, 0);
}

// Follows the overlays through a free game: covered by the parse, hidden by the win display,
// restored by the next parse and cleared by the complete board.
TEST_F(HollquistFeatureTest, CellsLockedEarlierAreCoveredFromTheParseAndComeBackAfterAWinUntilTheCompleteBoard) {
    LockWildView& overlays = BuildOverlays();
    const auto played = slottest::sample::FindIn(Game(), [this](const slotmath::SpinOutcome& outcome) {
        if (!outcome.triggered) return false;
        const auto grids = Grids(outcome);
        // Round 2 holds a 1 (a new lock) beside a 2.
        if (grids.size() < 2) return false;
        bool one = false, two = false;
        for (const auto& column : grids[1])
            for (int32_t value : column) one = one || value == 1, two = two || value == 2;
        return one && two;
    });
    const auto grids = Grids(played.outcome);
    const auto reply = Reply(played);
    // Rounds are taken in play order and counted from 0, so the second call brings in grids[1],
    // the grid checked below.
    TakeRound(reply, 0);
    TakeRound(reply, 1);
    int32_t covered = 0;
    for (int32_t x = 0; x < 5; ++x)
        for (int32_t y = 0; y < 4; ++y) {
            const int32_t value = grids[1][static_cast<size_t>(x)][static_cast<size_t>(y)];
            // Just a 2 is covered by the parse. A 1 is locked by a wild that landed in this round,
            // and its cell must still be bare here.
            EXPECT_EQ(overlays.IsShown(x, y), value == 2) << x << "x" << y << " holds " << value;
            covered += value == 2;
        }
    EXPECT_EQ(ShownCount(), covered);
    // Column 3, row 1 has unequal coordinates, so a swap of column and row would show in the name
    // as well as in the position.
    const auto* overlay = overlays.usingSymbolViews[3][1].Get();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->gameObject()->name(), "Wild(Clone)_3x1");
    EXPECT_EQ(overlay->transform()->position().x, 6.0f);
    EXPECT_EQ(overlay->transform()->position().y, -2.0f);
    EXPECT_EQ(overlay->foreground->sortingOrder(), 100 + 13);

    // The win display animates a covered cell: its overlay steps aside, and the next parse of a
    // grid that still holds 2 there brings it back.
    int32_t cx = -1, cy = -1;
    // The search above made sure that this grid holds a 2, so cx and cy are set when the loops
    // end. Testing cx in both loops stops them at the first such cell.
    for (int32_t x = 0; x < 5 && cx < 0; ++x)
        for (int32_t y = 0; y < 4 && cx < 0; ++y)
            if (grids[1][static_cast<size_t>(x)][static_cast<size_t>(y)] == 2) cx = x, cy = y;
    // The notice carries no cell of its own: the position has to be in the win proxy before the
    // broadcast.
    wins->winSymbolChangePos = engine::Vector2(static_cast<float>(cx), static_cast<float>(cy));
    bus->Broadcast("WinEvent.ON_WIN_SYMBOL_SHOW");
    EXPECT_FALSE(overlays.IsShown(cx, cy));
    TakeRound(reply, 2);
    EXPECT_TRUE(overlays.IsShown(cx, cy)) << "locks stay to the end of the free game";

    // A second set-up of the reels builds no second set.
    bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
    // Five columns of four make 20 children; a second set would make it 40.
    EXPECT_EQ(host->transform()->childCount(), 20);
    std::vector<std::string> lines;
    overlays.AppendConsoleLines(lines);
    ASSERT_EQ(lines.size(), 1u);
    // With a start position of 0, rfind can match only at the front, so a result of 0 means that
    // the line begins with this text.
    EXPECT_EQ(lines[0].rfind("locked wilds: reel ", 0), 0u) << lines[0];

    bus->Broadcast(Korvane::Slot::FreeBoardEvent::REQUEST_SHOW_COMPLETE_BOARD);
    EXPECT_EQ(ShownCount(), 0);
}

// Puts malformed grids into an otherwise good reply. The parse must still complete and give its
// wins, but without lock information, overlays or changed symbols.
TEST_F(HollquistFeatureTest, AGridNotOfFiveColumnsOfFourIsRefusedWithAnErrorAndLocksNothing) {
    const auto played = slottest::sample::FindIn(Game(), [](const slotmath::SpinOutcome& outcome) {
        // The round must win, or there would be no winning cells to compare with the screen.
        return outcome.triggered && outcome.free.rounds[0].round.Win() > 0;
    });
    LockWildView& overlays = BuildOverlays();
    struct Case {
        const char* what;
        slotmath::wire::Json grid;
    };
    // The grids are filled with 2, the value that gets covered, so a grid taken in by mistake
    // would show up as overlays.
    const std::vector<Case> cases{
        {"four columns", slotmath::wire::Json::array({{2, 2, 2, 2}, {2, 2, 2, 2}, {2, 2, 2, 2}, {2, 2, 2, 2}})},
        {"a short column",
         slotmath::wire::Json::array({{2, 2, 2, 2}, {2, 2, 2}, {2, 2, 2, 2}, {2, 2, 2, 2}, {2, 2, 2, 2}})},
        {"not a grid", "locks"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.what);
        // Only the grid is replaced; the rest of the round, its wins included, stays as it was
        // played.
        const auto changed = slottest::sample::WithFreeRound(played, 0, [&](slotmath::wire::Json& one) {
            one["extendInfoForFreeGameResult"]["lockWildPosition"] = bad.grid;
        });
        TakeRound(Reply(changed), 0);
        EXPECT_TRUE(parse.isJobComplete());
        EXPECT_FALSE(features->extendInfo());
        EXPECT_EQ(ShownCount(), 0);
        ASSERT_TRUE(wins->winParseData);
        // With no lock grid to go by, each winning cell keeps the symbol that stands on the
        // screen.
        for (const auto& win : wins->winParseData->winInfos)
            for (const auto& cell : win.winSymbolPos)
                EXPECT_EQ(
                    cell.id,
                    spin->screenSymbol[static_cast<size_t>(cell.positions.x)][static_cast<size_t>(cell.positions.y)]);
    }
    EXPECT_TRUE(log.Contains("no locked wilds", engine::LogLevel::Error));
    (void)overlays;
}

// Checks the stops that both set-up commands hand to the reel proxy: strip lengths when there is
// no result to show, and the result's own stops when there is one.
TEST_F(HollquistFeatureTest, TwentyReelsStandAtTheirColumnsStripLengthsInTheBaseAndFromFreeRoundZerosTable) {
    const auto& math = Game().Math();
    std::vector<int32_t> lengths;
    // Reels are counted along the rows, five to a row, so a column's strip length comes back every
    // five reels: reel 7 is row 1, column 2 and gets the length of strip 2.
    for (int32_t row = 0; row < 4; ++row)
        for (const auto& strip : math.base.tables[0]) lengths.push_back(static_cast<int32_t>(strip.size()));
    BaseInitFlow_20ReelCmd base;
    base.Setup();
    base.RefreshScreenSymbolByStripPos();
    EXPECT_EQ(reelProxy->refreshStripPos, lengths) << "no last result: strips 0 to 4, for each of the four rows";
    ASSERT_EQ(spin->strips.size(), 5u);

    // With the machine's last result the twenty reels stand at its twenty stops, in reel order.
    const auto last = slottest::sample::FindIn(Game(), [](const slotmath::SpinOutcome&) { return true; });
    const auto lastReply = slotmath::wire::Json::parse(last.text);
    // The last result is handed over as text, and the same command then refreshes again, now with
    // a result to read.
    init->entity->machineLastResult = lastReply["spinResult"].dump();
    std::vector<int32_t> stops;
    for (const auto& reel : lastReply["spinResult"]["baseGameResult"]["displayInfo"]["rngInfo"])
        stops.push_back(reel[0].get<int32_t>());
    ASSERT_EQ(stops.size(), 20u);
    base.RefreshScreenSymbolByStripPos();
    EXPECT_EQ(reelProxy->refreshStripPos, stops);
    // Cleared so that the base game's stops cannot play a part in the free set-up below.
    init->entity->machineLastResult.reset();
    base.Sleep();

    const auto played =
        slottest::sample::FindIn(Game(), [](const slotmath::SpinOutcome& outcome) { return outcome.triggered; });
    // The triggering reply is put into the spin proxy before the free set-up runs.
    spin->SetData(Reply(played));
    std::vector<int32_t> free;
    for (int32_t row = 0; row < 4; ++row)
        for (const auto& strip : math.free.tables[0]) free.push_back(static_cast<int32_t>(strip.size()));
    FreeInitFlow_20ReelCmd enter;
    enter.Setup();
    enter.SetupFreeDefaultStrip(0);
    EXPECT_EQ(reelProxy->refreshStripPos, free);
    // There are still five strips, one for each column, though twenty reels turn on them.
    ASSERT_EQ(spin->strips.size(), 5u);
    EXPECT_EQ(spin->strips[2].size(), math.free.tables[0][2].size());
    enter.Sleep();
}

}  // namespace
