/*
 * Checks the parsers that turn a spin reply into the list of wins for pay lines, ways and special
 * hits. A test either sends a whole reply through the spin model, which a parser hears once it has
 * been reset, or writes one result into the model and calls the parser directly. The parsers share
 * one win proxy: a line or ways parse starts the list afresh, and the special parser then puts its
 * entries in front, so it has to run second. A listener counts the completion events.
 */
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/framework/win/WinFeatureHitParserCmd.h"
#include "slot/framework/win/WinLineParseCmd.h"
#include "slot/framework/win/WinWayParseCmd.h"

namespace {

using Korvane::Protocol::LineResult;
using Korvane::Protocol::SpecialFeatureResult;
using Korvane::Protocol::WaysResult;
using Korvane::Slot::WinInfo;

// A flat copy of a win cell. The defaulted comparison lets whole lists be compared, so the order
// of the cells is checked as well as their content.
struct Cell {
    int32_t id;
    int32_t reel;
    int32_t row;
    bool credit;
    bool operator==(const Cell&) const = default;
};
// Reads x as the reel and y as the row, keeping the order in which the parser stored the cells.
std::vector<Cell> CellsOf(const WinInfo& info) {
    std::vector<Cell> cells;
    for (const auto& cell : info.winSymbolPos)
        cells.push_back({cell.id, static_cast<int32_t>(cell.positions.x), static_cast<int32_t>(cell.positions.y),
                         cell.showWinCredit});
    return cells;
}

}  // namespace

namespace WinParseFixture {
struct ParseWatcher {
    int heard = 0;
    void OnComplete() { ++heard; }
};
}  // namespace WinParseFixture

// Ties OnComplete to the completion event, so that a watcher added to the shared listener is
// called when a parse ends.
ENGINE_TYPE(WinParseFixture::ParseWatcher, "WinParseFixture.ParseWatcher") {
    type.Method("OnComplete", &WinParseFixture::ParseWatcher::OnComplete,
                {MessageListenerAttribute(Korvane::Slot::WinEvent::ON_WIN_DATA_PARSER_COMPLETE)});
}

namespace {

class WinParseTest : public slottest::SpinModelFixture {
protected:
    void SetUp() override {
        SpinModelFixture::SetUp();
        wins = Shared<Korvane::Slot::WinProxy>();
        // Setup comes before any other call on a parser. The line parser also needs a DoReset
        // before it takes a reply from the spin model.
        lines.Setup();
        ways.Setup();
        special.Setup();
        // A screen whose symbol ids name their cell: reel * 10 + row.
        spin->screenSymbol.assign(5, std::vector<int32_t>(3));
        // Reel 2, row 1 holds 21, for example. With fewer than ten rows no two cells share an id,
        // so a cell read from the wrong place shows up in the comparison.
        for (int32_t reel = 0; reel < 5; ++reel)
            for (int32_t row = 0; row < 3; ++row)
                spin->screenSymbol[static_cast<size_t>(reel)][static_cast<size_t>(row)] = reel * 10 + row;
    }
    void TearDown() override {
        wins.reset();
        // The members outlive TearDown, so fresh parsers replace the used ones while the base
        // fixture's scene still stands.
        lines = {};
        ways = {};
        special = {};
        SpinModelFixture::TearDown();
    }
    // The returned list holds one row per reel. The id must be a valid index, as it is not
    // checked.
    const std::vector<int32_t>& Line(int32_t id) const {
        return *(*init->entity->executeSetting->baseGameSetting->lineTable)[static_cast<size_t>(id)];
    }
    // Needs winParseData to be set: a parse fills it and Clear empties it.
    std::vector<WinInfo>& Wins() { return wins->winParseData->winInfos; }

    std::shared_ptr<Korvane::Slot::WinProxy> wins;
    Korvane::Slot::WinLineParseCmd lines;
    Korvane::Slot::WinWayParseCmd ways;
    Korvane::Slot::WinSpecialParserCmd special;
    WinParseFixture::ParseWatcher completions;
};

TEST_F(WinParseTest, TheLineWinsOfAServedSpinLieOnTheirLinesFromTheLeft) {
    // Two or more line wins let the test check their order, and a spin that triggers nothing keeps
    // special hits out of the list.
    const auto played = slottest::sample::Find(
        [](const slotmath::SpinOutcome& o) { return !o.triggered && o.base.lineWins.size() >= 2; });
    lines.DoReset();
    spin->SetData(Reply(played));
    ASSERT_TRUE(wins->winParseData);
    ASSERT_EQ(Wins().size(), played.outcome.base.lineWins.size());
    EXPECT_TRUE(wins->haveWin);
    EXPECT_TRUE(lines.isJobComplete());
    for (size_t i = 0; i < Wins().size(); ++i) {
        const WinInfo& info = Wins()[i];
        const slotmath::LineWin& paid = played.outcome.base.lineWins[i];
        EXPECT_EQ(info.lineIndex, paid.line);
        EXPECT_EQ(info.winCredit, paid.win);
        EXPECT_EQ(info.winCombo, paid.count);
        EXPECT_EQ(info.winLine, Line(paid.line));
        // Follows the pay line from reel 0 for as many reels as were paid: a count of 3 gives
        // cells on reels 0, 1 and 2, each in the row the line has there. Only the first cell shows
        // the credit.
        std::vector<Cell> expected;
        for (int32_t reel = 0; reel < paid.count; ++reel) {
            const int32_t row = Line(paid.line)[static_cast<size_t>(reel)];
            expected.push_back(
                {spin->screenSymbol[static_cast<size_t>(reel)][static_cast<size_t>(row)], reel, row, reel == 0});
        }
        EXPECT_EQ(CellsOf(info), expected);
    }
    const size_t parsed = Wins().size();
    // The same reply comes again, this time without a DoReset before it.
    spin->SetData(Reply(played));
    EXPECT_EQ(Wins().size(), parsed) << "a finished parser hears no more results";
}

TEST_F(WinParseTest, LinesPayFromEitherEndForAsManyReelsAsTheyHit) {
    const std::vector<int32_t>& line = Line(3);
    const struct {
        const char* name;
        // The values are the line id, then win, symbol and reel count from the left, and after a
        // zero the same three from the right. A count of 9 is cut to the five reels, and a count
        // of 0 still gives an entry, without cells. A win of 0 gives no entry, whatever its count.
        LineResult result;
        std::vector<std::vector<int32_t>> reels;  // per win, the reels of its cells in order
    } cases[] = {
        {"right to left only", {3, 0, 0, 0, 0, 40, 7, 2, 0}, {{4, 3}}},
        {"both ways, left first", {3, 10, 5, 3, 0, 20, 6, 2, 0}, {{0, 1, 2}, {4, 3}}},
        {"longer than the reels", {3, 10, 5, 9, 0, 0, 0, 0, 0}, {{0, 1, 2, 3, 4}}},
        {"no reel", {3, 10, 5, 0, 0, 0, 0, 0, 0}, {{}}},
        {"pays nothing", {3, 0, 5, 3, 0, 0, 0, 0, 0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        spin->lineGameResult = Korvane::Protocol::LineGameResult{0, std::vector<LineResult>{c.result}};
        lines.OnSpinDataSetup();
        ASSERT_EQ(Wins().size(), c.reels.size());
        for (size_t w = 0; w < c.reels.size(); ++w) {
            std::vector<Cell> expected;
            for (int32_t reel : c.reels[w]) {
                const int32_t row = line[static_cast<size_t>(reel)];
                // The list is still empty only for the first cell, so the credit is expected where
                // the win starts: reel 0 from the left, reel 4 from the right.
                expected.push_back({reel * 10 + row, reel, row, expected.empty()});
            }
            EXPECT_EQ(CellsOf(Wins()[w]), expected);
            // The first entry belongs to the left end only if that end paid. In the first case it
            // did not, so entry 0 carries symbol 7 from the right.
            EXPECT_EQ(Wins()[w].winSymbol,
                      w == 0 && c.result.lineWin_LR != 0 ? c.result.hitSymbol_LR : c.result.hitSymbol_RL);
        }
    }
    // In the Link scene the parser logs an error but still enters the win, leaving its line unset.
    gameState->curScene = GameScene::Link;
    spin->lineGameResult = Korvane::Protocol::LineGameResult{0, std::vector<LineResult>{{3, 10, 5, 3, 0, 0, 0, 0, 0}}};
    lines.OnSpinDataSetup();
    EXPECT_TRUE(log.Contains("Not support parse lineResult for Link", engine::LogLevel::Error));
    ASSERT_EQ(Wins().size(), 1u);
    EXPECT_FALSE(Wins()[0].winLine);
}

TEST_F(WinParseTest, EveryWaysResultIsAWinAndEmptyResultsStillComplete) {
    Shared<IListener>()->AddListener(&completions);
    // The marks are listed per reel, then per row. Reel 0 marks row 1 (id 1), reel 1 has no list
    // and adds nothing, and reel 2 marks rows 0 and 1 (ids 20 and 21). Its fourth mark would be
    // row 3 of a three-row screen.
    WaysResult marked{4,
                      3,
                      2,
                      0,
                      90,
                      std::vector<std::optional<std::vector<bool>>>{std::vector<bool>{false, true, false}, std::nullopt,
                                                                    std::vector<bool>{true, true, false, true}}};
    WaysResult unmarked{6, 3, 1, 0, 0, std::nullopt};
    spin->wayGameResult = Korvane::Protocol::WayGameResult{90, std::vector<WaysResult>{marked, unmarked}};
    ways.OnSpinDataSetup();
    ASSERT_EQ(Wins().size(), 2u);
    EXPECT_EQ(CellsOf(Wins()[0]), (std::vector<Cell>{{1, 0, 1, true}, {20, 2, 0, false}, {21, 2, 1, false}}))
        << "marks beyond the screen are left out";
    EXPECT_EQ(Wins()[0].lineIndex, 0);
    EXPECT_FALSE(Wins()[0].winLine);
    EXPECT_EQ(Wins()[1].winSymbol, 6);
    EXPECT_TRUE(Wins()[1].winSymbolPos.empty());
    EXPECT_TRUE(wins->haveWin);

    spin->wayGameResult = Korvane::Protocol::WayGameResult{};
    ways.OnSpinDataSetup();
    EXPECT_TRUE(Wins().empty());
    EXPECT_TRUE(wins->haveWin) << "only a clear takes it back";
    wins->Clear();
    spin->lineGameResult.reset();
    lines.OnSpinDataSetup();
    EXPECT_FALSE(wins->haveWin);
    // Two ways parses and one line parse ran while the watcher was listening.
    EXPECT_EQ(completions.heard, 3) << "every parse announces its end, with or without wins";
    // The watcher is a member of the fixture, so the shared listener must let go of it before the
    // fixture is destroyed.
    Shared<IListener>()->RemoveListener(&completions);
}

TEST_F(WinParseTest, SpecialWinsGoFirstAndAfterAFreeGameCarryItsWin) {
    // Marks row 2 of reel 0 and row 0 of reel 1, which are ids 2 and 10 on the test screen. A null
    // name leaves the hit info unset.
    auto hit = [](const char* name, int64_t win) {
        SpecialFeatureResult result;
        if (name) result.specialHitInfo = std::string(name);
        result.specialScreenHitData = std::vector<std::optional<std::vector<bool>>>{
            std::vector<bool>{false, false, true}, std::vector<bool>{true}};
        result.specialScreenWin = win;
        return result;
    };
    spin->specialFeatureResult = {hit("freeGame_01", 100)};
    special.Execute(nullptr);
    EXPECT_TRUE(log.Contains("No win list", engine::LogLevel::Error)) << "placed before the line parser";

    spin->lineGameResult = Korvane::Protocol::LineGameResult{0, std::vector<LineResult>{{3, 10, 5, 3, 0, 0, 0, 0, 0}}};
    lines.OnSpinDataSetup();
    // Of the five hits only freeGame_01 and reSpin_01 become wins; the other two names and the
    // nameless hit are passed over. Each entry goes to the front, so the later reSpin_01 precedes
    // freeGame_01 and the line win ends up last.
    spin->specialFeatureResult = {hit("freeGame_01", 100), hit("noSpecialHit", 5), hit("bonusGame_02", 5),
                                  hit(nullptr, 5), hit("reSpin_01", 0)};
    special.scatterID = 9;
    special.Execute(nullptr);
    ASSERT_EQ(Wins().size(), 3u);
    EXPECT_EQ(Wins()[0].specialHitInfo, "reSpin_01");
    EXPECT_EQ(Wins()[0].winCredit, 0) << "a special hit pays what the server says, also nothing";
    EXPECT_EQ(Wins()[1].specialHitInfo, "freeGame_01");
    EXPECT_EQ(Wins()[1].winCredit, 100);
    EXPECT_EQ(Wins()[1].lineIndex, -1);
    EXPECT_EQ(Wins()[1].winSymbol, 9);
    EXPECT_EQ(CellsOf(Wins()[1]), (std::vector<Cell>{{2, 0, 2, true}, {10, 1, 0, false}}));
    EXPECT_FALSE(Wins()[2].specialHitInfo);

    gameState->preScene = GameScene::Free;
    gameState->isBackFromSceneFlag = true;
    // Back from the free game, the entry carries the accumulated win instead of the hit's own 77.
    // With 0 accumulated there is no special entry and only the line win remains; with 1500 there
    // are two entries.
    for (int64_t accumulated : {int64_t{0}, int64_t{1500}}) {
        // Parsing the line again rebuilds the list, so the special entries of the pass before are
        // not counted.
        lines.OnSpinDataSetup();
        spin->afterAccumulateWinWithoutBaseGameWin = accumulated;
        spin->specialFeatureResult = {hit("freeGame_02", 77)};
        special.Execute(nullptr);
        ASSERT_EQ(Wins().size(), accumulated > 0 ? 2u : 1u) << accumulated;
        if (accumulated > 0) {
            EXPECT_EQ(Wins()[0].winCredit, 1500);
        }
    }
}

}  // namespace

namespace {

// A spin whose reply is lost or carries no round still ends its parse, with nothing of the round
// before it paid again.
TEST_F(WinParseTest, AReplyWithoutItsRoundEndsTheParseWithNoWinOfTheRoundBefore) {
    const auto played = slottest::sample::Find(
        [](const slotmath::SpinOutcome& o) { return !o.triggered && o.base.lineWins.size() >= 2; });
    Shared<IListener>()->AddListener(&completions);
    const struct {
        const char* name;
        GameScene scene;
        std::shared_ptr<Korvane::Protocol::SpinResponseEntity> reply;
        const char* error;
    } cases[] = {
        {"no reply", GameScene::Base, nullptr, "no spin reply to show"},
        {"no result", GameScene::Base, std::make_shared<Korvane::Protocol::SpinResponseEntity>(),
         "the reply has no base game result"},
        {"no free round", GameScene::Free, Reply(played), "the reply has no free round"},
    };
    int heard = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The good reply must be parsed in the Base scene, so the scene is set back before the
        // case's own scene applies.
        gameState->curScene = GameScene::Base;
        lines.DoReset();
        spin->SetData(Reply(played));
        ASSERT_FALSE(Wins().empty());
        wins->Clear();
        gameState->curScene = c.scene;
        // The good reply completed the parser, which has to be reset again to hear the next one.
        lines.DoReset();
        spin->SetData(c.reply);
        EXPECT_TRUE(log.Contains(c.error, engine::LogLevel::Error));
        ASSERT_TRUE(wins->winParseData);
        EXPECT_TRUE(Wins().empty());
        EXPECT_FALSE(wins->haveWin);
        EXPECT_EQ(spin->totalWin, 0);
        EXPECT_TRUE(lines.isJobComplete());
        // The good reply and the faulty one each announce an end, so the count goes 2, 4, 6.
        heard += 2;
        EXPECT_EQ(completions.heard, heard);
    }
    Shared<IListener>()->RemoveListener(&completions);
}

}  // namespace

namespace {

// The game closes while its spin waits for the reply: the line parser of the state goes with the
// scene, and the reply that still comes calls nothing of it. A copy's end leaves the original bound.
TEST_F(WinParseTest, AParserThatGoesBeforeTheReplyComesIsNotCalledByIt) {
    const auto played = slottest::sample::Find(
        [](const slotmath::SpinOutcome& o) { return !o.triggered && o.base.lineWins.size() >= 2; });
    // Held by pointer so that this parser can be destroyed in mid-wait, while the second one lives
    // on.
    auto waiting = std::make_unique<Korvane::Slot::WinLineParseCmd>();
    waiting->Setup();
    waiting->DoReset();
    auto kept = std::make_unique<Korvane::Slot::WinLineParseCmd>();
    kept->Setup();
    kept->DoReset();
    { const Korvane::Slot::WinLineParseCmd copy(*kept); }
    // Destroyed after its reset and before any reply, when it is still waiting for one.
    waiting.reset();
    // Reuse the freed memory, as the app's next allocations would.
    std::vector<std::unique_ptr<std::string>> reuse;
    // Each string is as long as a parser and filled with 0xff, so a late call into the destroyed
    // parser would be likely to meet overwritten memory and not its old, intact contents.
    for (int i = 0; i < 64; ++i)
        reuse.push_back(std::make_unique<std::string>(sizeof(Korvane::Slot::WinLineParseCmd), '\xff'));
    spin->SetData(Reply(played));
    ASSERT_TRUE(wins->winParseData);
    EXPECT_EQ(Wins().size(), played.outcome.base.lineWins.size()) << "the kept parser parsed the reply once";
    EXPECT_TRUE(kept->isJobComplete());
}

}  // namespace
