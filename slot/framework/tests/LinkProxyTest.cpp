/*
 * Feeds the link model hand-made feature records and checks what it answers about locks,
 * multiples, jackpot amounts and label texts. The answers depend on the current scene as well as
 * on the record: outside Link the model reads the triggering screen, inside it the screen of a
 * round. Tests therefore set the record and the scene before they ask. Credits come out as
 * multiple times the total bet of 200 fixed in SetUp.
 */
#include "slot/framework/link/LinkProxy.h"

#include "engine/runtime/Log.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/tests/SlotSceneFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Korvane::Slot;
using Grid = LinkProxy::Grid;

// A grid with `code` at the cells given as {reel, row} and -1 elsewhere.
Grid Locks(std::initializer_list<std::array<int32_t, 3>> cells) {
    // -1 marks a cell without a lock, so Locks({}) would be an empty board.
    Grid grid(5, std::vector<int32_t>(3, -1));
    for (const auto& [reel, row, code] : cells) grid[static_cast<size_t>(reel)][static_cast<size_t>(row)] = code;
    return grid;
}

// The feature's model at a total bet of 200 (bet 8 on 25 lines), outside and inside the Link scene.
class LinkProxyTest : public slottest::SlotSceneFixture {
protected:
    void SetUp() override {
        SlotSceneFixture::SetUp();
        link = Shared<LinkProxy>();
        state = Shared<GameStateProxy>();
        auto balance = Shared<BalanceProxy>();
        balance->SetLineWayInfoOption({Korvane::Protocol::LineWayInfo{25, 25, std::nullopt}});
        balance->SetBetOptions({{1, 8}}, 1);
        state->curScene = GameScene::Base;
    }
    // Two rounds: the trigger locks C2 at (0,0) with 2x; round 0 adds a Major at (1,0) and a
    // Major at (3,2); round 1 adds nothing.
    LinkRespinGameResult Record() const {
        LinkRespinGameResult record;
        record.totalRespinRound = 2;
        record.initLockScreen = Locks({{0, 0, 2}});
        record.initScreenMultiple = Grid(5, std::vector<int32_t>(3, 0));
        (*record.initScreenMultiple)[0][0] = 2;
        const Grid after = Locks({{0, 0, 2}, {1, 0, 10001}, {3, 2, 10001}});
        // Both rounds hold the same screen, which is what makes round 1 a round without a new
        // lock.
        record.lockScreen = std::vector<Grid>{after, after};
        record.screenMultiple = std::vector<Grid>{*record.initScreenMultiple, *record.initScreenMultiple};
        // The codes and the amounts are parallel lists, one inner list per round. Only round 0 has
        // one, as round 1 wins nothing.
        record.jpSymbolInRound = std::vector<std::vector<int32_t>>{{10001, 10001}};
        record.jpWinInRound = std::vector<std::vector<int64_t>>{{500, 800}};
        // 400 is the locked C2: 2 x 200. The other two are the Majors.
        record.extendPlayerWin = 400 + 500 + 800;
        return record;
    }

    std::shared_ptr<LinkProxy> link;
    std::shared_ptr<GameStateProxy> state;
};

TEST_F(LinkProxyTest, WithoutARecordEveryQueryAnswersNone) {
    EXPECT_EQ(link->GetScreenLockState(-1), nullptr);
    EXPECT_EQ(link->GetScreenLockMultiple(-1), nullptr);
    EXPECT_EQ(link->GetLinkDisplayInfo(), nullptr);
    EXPECT_FALSE(link->AlreadyFullLock());
    EXPECT_FALSE(link->GetThisRoundMultipleRNG());
    // Without a record the points still come back as a grid of zeros and not as null, so callers
    // may index it.
    EXPECT_EQ(link->GetLinkResultPoint()[0][0], 0);
    EXPECT_EQ(link->GetGrandWin(), 0);
    EXPECT_EQ(link->GetLinkTotalWin(), 0);
    EXPECT_EQ(link->GetSymbolText(0, 0), "0");
}

TEST_F(LinkProxyTest, TheRoundsLockStateIsTheTriggersOutsideTheFeatureAndTheRoundsInsideItAndNonePastTheRecord) {
    link->SetExtendData(Record());
    EXPECT_FALSE(link->isLinkComplete);
    // Round 1 is asked for, yet its two Majors are absent: outside the feature the round number
    // has no effect.
    EXPECT_EQ(*link->GetScreenLockState(1), Locks({{0, 0, 2}})) << "outside the Link scene: the triggering screen";
    state->curScene = GameScene::Link;
    // -1 stands for the current round, here round 0.
    EXPECT_EQ((*link->GetScreenLockState(-1))[1][0], 10001);
    // Two rounds are numbered 0 and 1, so 2 is the first one past the record. -2 has no meaning
    // and also gives null.
    EXPECT_EQ(link->GetScreenLockState(2), nullptr);
    EXPECT_EQ(link->GetScreenLockState(-2), nullptr);
    // Now -1 leads to round 7, which the record does not have, and the answer is null and not the
    // last round.
    link->currentRound = 7;
    EXPECT_EQ(link->GetScreenLockState(-1), nullptr);
    EXPECT_FALSE(link->AlreadyFullLock());

    LinkRespinGameResult none = Record();
    none.totalRespinRound = 0;
    link->SetExtendData(none);
    EXPECT_TRUE(link->isLinkComplete) << "a record without rounds starts nothing";
}

TEST_F(LinkProxyTest, ANewLockSetsTheCounterBackToThreeAndARoundWithoutOneUsesARespin) {
    link->SetExtendData(Record());
    state->curScene = GameScene::Link;
    // Round 0 is compared with the trigger's screen and has two new locks. The query itself also
    // sets the counter, which is why it is called before each look at respinChanceForUI.
    EXPECT_TRUE(link->hasLockThisRound());
    EXPECT_EQ(link->respinChanceForUI, 3);
    link->AddRound();
    // Round 1 equals round 0, so the counter goes from 3 to 2.
    EXPECT_FALSE(link->hasLockThisRound());
    EXPECT_EQ(link->respinChanceForUI, 2);
}

TEST_F(LinkProxyTest, EachJackpotCellTakesItsAmountInWalkOrderAndACellWithoutOneIsReported) {
    link->SetExtendData(Record());
    state->curScene = GameScene::Link;
    auto points = link->GetLinkResultPoint();
    EXPECT_EQ(points[0][0], 400);  // 2 x 200
    // Cells are walked reel by reel and take the round's amounts in that order: the Major at (1,0)
    // gets 500 and the one at (3,2) gets 800.
    EXPECT_EQ(points[1][0], 500) << "the Major met first, reel 1";
    EXPECT_EQ(points[3][2], 800);
    EXPECT_EQ(points[2][1], 0);

    LinkRespinGameResult short_ = Record();
    (*short_.lockScreen)[0][4][0] = 10002;  // a Minor the record lists no amount for
    link->SetExtendData(short_);
    // The capture has to exist before the call, as the error is logged while the points are worked
    // out. The cell without an amount counts 0.
    engine::LogCapture capture;
    points = link->GetLinkResultPoint();
    EXPECT_EQ(points[4][0], 0);
    EXPECT_TRUE(capture.Contains("no amount of jackpot 10002", engine::LogLevel::Error));
}

TEST_F(LinkProxyTest, TextsNameJackpotsShortenValuesAndGiveNothingPastTheGrid) {
    // 9999 and 10004 are the neighbours of the jackpot range and check both of its ends.
    const struct {
        int32_t code;
        const char* text;
    } names[] = {{9999, ""},      {10000, "Grand"}, {10001, "Major"}, {10002, "Minor"},
                 {10003, "Mini"}, {10004, ""},      {-1, ""}};
    for (const auto& name : names) EXPECT_EQ(LinkProxy::GetJPText(name.code), name.text) << name.code;

    LinkRespinGameResult record = Record();
    (*record.lockScreen)[0][2][1] = 3;
    (*record.screenMultiple)[0][2][1] = 7;  // 1,400 credits
    link->SetExtendData(record);
    state->curScene = GameScene::Link;
    // A cell's number is reel x 3 + row: 2 x 3 + 1 = 7. The text is 7 x 200 written in full.
    EXPECT_EQ(link->GetSymbolText(7, 0), "1400") << "cell 7 is reel 2, row 1";
    // The second argument is the round. The symbol was added to round 0 only, so round 1 has
    // nothing to show there.
    EXPECT_EQ(link->GetSymbolText(7, 1), "");
    // 15 is the first number past the cells 0 to 14.
    EXPECT_EQ(link->GetSymbolText(15, 0), "") << "past the grid";
    EXPECT_EQ(link->GetSymbolText(-1, 0), "");
    // The same 1,400 credits as above, here in the short form used on the symbols.
    EXPECT_EQ(link->GetOriginalSymbolText()[2][1], "1.4K");
    EXPECT_EQ(link->GetOriginalSymbolText()[1][0], "Major");
    // A jackpot has a name in place of a figure, so its number is -1.
    EXPECT_EQ(link->GetOriginalSymbolNumber()[1][0], -1);
    state->curScene = GameScene::Base;
    EXPECT_EQ(link->GetSymbolText(0, 0), "400");
    EXPECT_EQ(link->GetSymbolText(5, 0), "") << "past the grid";

    // The grid of multiples is 3 everywhere, so the C2 at row 1 is worth 3 x 200 = 600. Each
    // reel's list has one entry above its three rows and one below, which puts row 1 at index 2.
    // The cells without a lock stay empty.
    link->SetInitGameData(Locks({{0, 1, 2}, {1, 1, 10003}}), Grid(5, std::vector<int32_t>(3, 3)));
    ASSERT_EQ(link->refreshScreenSymbolNumber.size(), 5u);
    EXPECT_EQ(link->refreshScreenSymbolNumber[0], (std::vector<std::string>{"1k", "", "600", "", "1k"}));
    EXPECT_EQ(link->refreshScreenSymbolNumber[1][2], "Mini");
}

}  // namespace
