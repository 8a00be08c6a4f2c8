#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/ui/ConsoleWinRows.h"
#include "slot/framework/winmodel/WinProxy.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Korvane::Protocol::SpecialFeatureResult;
using Korvane::Slot::GameScene;
using Korvane::Slot::WinInfo;

constexpr int32_t WW = 0, SC = 1, H1 = 2;

std::string Name(int32_t id) { return id == WW ? "WW" : id == SC ? "SC" : id == H1 ? "H1" : std::to_string(id); }

// Reel i, row j of a three-reel, three-row screen: SC on the top row of every reel.
Korvane::Slot::SpinProxy::Grid Screen() { return {{SC, H1, WW}, {SC, H1, H1}, {SC, WW, H1}}; }

SpecialFeatureResult Scatter(const char* hit, int64_t pays) {
    SpecialFeatureResult result;
    result.specialHitInfo = hit;
    result.specialScreenHitData.emplace();
    for (int reel = 0; reel < 3; ++reel) result.specialScreenHitData->push_back(std::vector<bool>{true, false, false});
    result.specialScreenWin = pays;
    return result;
}

WinInfo Line(int32_t line, int64_t pays) {
    WinInfo info;
    info.lineIndex = line - 1;
    info.winLine = std::vector<int32_t>{1, 1, 1};
    info.winCombo = 3;
    info.winSymbol = H1;
    info.winCredit = pays;
    return info;
}

struct Case {
    const char* name;
    GameScene scene;
    GameScene backFrom;
    std::vector<WinInfo> wins;
    std::vector<SpecialFeatureResult> specials;
    int64_t freeWin;
    int64_t totalWin;
    std::vector<std::string> rows;
    int32_t freeRound = 0;           // the free round shown, -1 before the first
    std::vector<WinInfo> earlier{};  // the wins of the round's earlier screens
};

WinInfo Ways(int32_t symbol, int32_t count, int64_t pays) {
    WinInfo info;
    info.winCombo = count;
    info.winSymbol = symbol;
    info.winCredit = pays;
    return info;
}

// The rows add up to what the bar pays, whichever way the result carries its pays.
TEST(ConsoleWinRowsTest, EveryPayHasARowAndTheRowsAddUpToTheBar) {
    WinInfo feature;  // a title's own row for the feature, carrying the free game's win
    feature.lineIndex = -1;
    feature.winCombo = 3;
    feature.winSymbol = SC;
    feature.winCredit = 846;
    feature.specialHitInfo = "freeGame_01";
    WinInfo sameScatter = feature;
    sameScatter.winCredit = 50;
    WinInfo wholeSpin = feature;  // a title's row for the feature carrying the whole spin's win
    wholeSpin.winCredit = 349;
    WinInfo noCells = feature;  // a feature hit's win naming no cells and another symbol
    noCells.winCombo = 0;
    noCells.winSymbol = H1;
    noCells.winCredit = 250;
    WinInfo wheel = noCells;  // a bonus game's win
    wheel.specialHitInfo = "bonusGame_01";
    wheel.winCredit = 1000;
    WinInfo hitCells;  // a feature hit's win as the special parse makes it: its cells, no count
    hitCells.lineIndex = -1;
    hitCells.winSymbol = SC;
    hitCells.winCredit = 50;
    hitCells.specialHitInfo = "freeGame_01";
    for (int reel = 0; reel < 3; ++reel) hitCells.AddCell(31, reel, 0, reel == 0);
    const std::vector<Case> cases = {
        {"a scatter pay without a trigger",
         GameScene::Base,
         GameScene::None,
         {Line(4, 20)},
         {Scatter("scatterPay", 100)},
         0,
         120,
         {"win: line 4, 3 x H1, 20", "win: scatter 3 x SC, 100"}},
        {"the free game's return: the base lines, the trigger's pay, the free game",
         GameScene::Base,
         GameScene::Free,
         {Line(3, 7), Line(9, 7)},
         {Scatter("freeGame_01", 50)},
         153,
         217,
         {"win: line 3, 3 x H1, 7", "win: line 9, 3 x H1, 7", "win: scatter 3 x SC, 50", "win: free game, 153"}},
        {"a title's row carrying the free game's win reads as the free game, beside the trigger's pay",
         GameScene::Base,
         GameScene::Free,
         {feature},
         {Scatter("freeGame_01", 250)},
         846,
         1096,
         {"win: scatter 3 x SC, 250", "win: free game, 846"}},
        {"a title's row carrying the whole spin leaves the base round's cascade its rows",
         GameScene::Base,
         GameScene::Free,
         {wholeSpin},
         {Scatter("freeGame_01", 0)},
         301,
         349,
         {"win: ways, 4 x H1, 26", "win: ways, 5 x WW, 22", "win: free game, 301"},
         0,
         {Ways(H1, 4, 26), Ways(WW, 5, 22)}},
        {"a row already carrying the scatter pay is not repeated, and names the scatters",
         GameScene::Base,
         GameScene::None,
         {sameScatter},
         {Scatter("freeGame_01", 50)},
         0,
         50,
         {"win: scatter 3 x SC, 50"}},
        {"a feature hit's win without cells names the scatters its hit marks",
         GameScene::Base,
         GameScene::None,
         {noCells},
         {Scatter("freeGame_01", 250)},
         0,
         250,
         {"win: scatter 3 x SC, 250"}},
        {"a bonus game's pay reads as the bonus game, as its win or its hit",
         GameScene::Base,
         GameScene::None,
         {wheel, Line(2, 4)},
         {Scatter("bonusGame_01", 1000), Scatter("bonusGame_02", 500)},
         0,
         1504,
         {"win: bonus game, 1,000", "win: line 2, 3 x H1, 4", "win: bonus game, 500"}},
        {"a cascade's earlier screens come before the screen in view",
         GameScene::Base,
         GameScene::None,
         {Ways(H1, 3, 7)},
         {},
         0,
         55,
         {"win: ways, 4 x H1, 26", "win: ways, 5 x WW, 22", "win: ways, 3 x H1, 7"},
         0,
         {Ways(H1, 4, 26), Ways(WW, 5, 22)}},
        {"a feature hit's cells without a count read as its scatter pay",
         GameScene::Base,
         GameScene::None,
         {hitCells},
         {Scatter("freeGame_01", 50)},
         0,
         50,
         {"win: scatter 3 x SC, 50"}},
        {"reels showing the respin's screen leave the base round its row",
         GameScene::Base,
         GameScene::Free,
         {Line(1, 1620)},
         {},
         1620,
         1662,
         {"win: line 1, 3 x H1, 1,620", "win: base game, 42"}},
        {"a free round lists its own pays only",
         GameScene::Free,
         GameScene::None,
         {Line(2, 40)},
         {Scatter("freeGame_01", 50)},
         2680,
         2730,
         {"win: line 2, 3 x H1, 40", "win: scatter 3 x SC, 50"}},
        {"before its first round the Free scene lists none of the base round's pays",
         GameScene::Free,
         GameScene::Base,
         {Line(2, 40)},
         {Scatter("freeGame_01", 250)},
         846,
         1136,
         {},
         -1},
    };
    for (const Case& c : cases) {
        Korvane::Slot::WinProxy win;
        win.winParseData.emplace();
        win.winParseData->winInfos = c.wins;
        Korvane::Slot::SpinProxy spin;
        spin.screenSymbol = Screen();
        spin.specialFeatureResult = c.specials;
        spin.SetfreeResultIndex(c.freeRound);
        spin.entity = std::make_shared<Korvane::Protocol::SpinResponseEntity>();
        spin.entity->spinResult.emplace();
        spin.entity->spinResult->playerTotalWin = c.totalWin;
        spin.entity->spinResult->freeGameResult.emplace();
        spin.entity->spinResult->freeGameResult->freeGameTotalWin = c.freeWin;
        EXPECT_EQ(Korvane::Slot::ConsoleWinRows(win, spin, c.scene, c.backFrom, Name, {}, c.earlier), c.rows) << c.name;
    }
}

// Back from the hold-and-spin feature its collect has a row of its own beside the round's lines:
// the base spin's rows add up to the bar, a free round's to the round's win.
TEST(ConsoleWinRowsTest, TheHoldAndSpinCollectHasItsRowBesideTheRoundsLines) {
    struct LinkCase {
        const char* name;
        GameScene scene;
        GameScene backFrom;
        std::vector<WinInfo> wins;
        int64_t totalWin;
        int64_t roundWin;  // the free round's in view
        std::vector<std::string> rows;
    };
    const std::vector<LinkCase> cases = {
        {"a base spin's line and its feature",
         GameScene::Base,
         GameScene::Link,
         {Line(2, 6)},
         4181,
         0,
         {"win: line 2, 3 x H1, 6", "win: hold and spin, 4,175"}},
        {"a base spin whose only pay is the feature",
         GameScene::Base,
         GameScene::Link,
         {},
         2525,
         0,
         {"win: hold and spin, 2,525"}},
        {"a free round's line and its feature",
         GameScene::Free,
         GameScene::Link,
         {Line(5, 40)},
         9000,
         340,
         {"win: line 5, 3 x H1, 40", "win: hold and spin, 300"}},
        {"the next spin, no longer back from the feature",
         GameScene::Base,
         GameScene::None,
         {Line(2, 6)},
         6,
         0,
         {"win: line 2, 3 x H1, 6"}},
    };
    for (const LinkCase& c : cases) {
        Korvane::Slot::WinProxy win;
        win.winParseData.emplace();
        win.winParseData->winInfos = c.wins;
        Korvane::Slot::SpinProxy spin;
        spin.screenSymbol = Screen();
        spin.entity = std::make_shared<Korvane::Protocol::SpinResponseEntity>();
        spin.entity->spinResult.emplace();
        spin.entity->spinResult->playerTotalWin = c.totalWin;
        auto& free = spin.entity->spinResult->freeGameResult.emplace();
        free.freeGameOneRoundResult.emplace(2);
        (*free.freeGameOneRoundResult)[1].playerWin = c.roundWin;
        spin.SetfreeResultIndex(c.scene == GameScene::Free ? 1 : -1);
        EXPECT_EQ(Korvane::Slot::ConsoleWinRows(win, spin, c.scene, c.backFrom, Name), c.rows) << c.name;
    }
}

// A trigger names the symbol its cells show: its record carries none.
TEST(ConsoleWinRowsTest, ATriggerNamesTheSymbolOfItsCells) {
    Korvane::Slot::WinProxy win;
    win.scatterInfo.emplace();
    win.scatterInfo->nextScene = GameScene::Free;
    win.scatterInfo->winInfo.lineIndex = -1;
    for (int reel = 0; reel < 3; ++reel) win.scatterInfo->winInfo.AddCell(SC, reel, 0, false);
    Korvane::Slot::SpinProxy spin;
    EXPECT_EQ(Korvane::Slot::ConsoleWinRows(win, spin, GameScene::Base, GameScene::None, Name),
              std::vector<std::string>{"trigger: 3 x SC, to the Free scene"});
    // Cells a title marks with a picture of its own (a stage's scatter) name what the screen shows.
    for (auto& cell : win.scatterInfo->winInfo.winSymbolPos) cell.id = 40;
    spin.screenSymbol = Screen();
    EXPECT_EQ(Korvane::Slot::ConsoleWinRows(win, spin, GameScene::Base, GameScene::None, Name),
              std::vector<std::string>{"trigger: 3 x SC, to the Free scene"});

    WinInfo mixed;  // a wild standing in for a scatter: the symbol most cells show
    mixed.AddCell(WW, 0, 0, false);
    mixed.AddCell(SC, 1, 0, false);
    mixed.AddCell(SC, 2, 0, false);
    EXPECT_EQ(Korvane::Slot::MostShownSymbol(mixed), SC);
    EXPECT_EQ(Korvane::Slot::MostShownSymbol(WinInfo{}), 0);
}

// A feature's win whose game words it reads in those words; a line win, or a feature's win the game
// leaves, keeps the framework's row.
TEST(ConsoleWinRowsTest, AFeaturesWinReadsInTheWordsItsGameGives) {
    WinInfo stage;  // a title's own row for its scatters, with cells and no count
    stage.lineIndex = -1;
    stage.specialHitInfo = "freeGame_01";
    for (int reel = 0; reel < 3; ++reel) stage.AddCell(SC, reel, 0, false);
    stage.winCredit = 50;
    WinInfo other = stage;
    other.specialHitInfo.reset();
    Korvane::Slot::WinProxy win;
    win.winParseData.emplace();
    win.winParseData->winInfos = {stage, other, Line(4, 20)};
    Korvane::Slot::SpinProxy spin;
    std::vector<std::string> asked;
    const auto words = [&asked](const WinInfo& info) -> std::optional<std::string> {
        asked.push_back(info.specialHitInfo.value_or("-"));
        if (!info.specialHitInfo) return std::nullopt;
        return std::to_string(info.winSymbolPos.size()) + " scatters add a stage";
    };
    EXPECT_EQ(Korvane::Slot::ConsoleWinRows(win, spin, GameScene::Base, GameScene::None, Name, words),
              (std::vector<std::string>{"win: 3 scatters add a stage, 50", "win: count 3 x SC, 50",
                                        "win: line 4, 3 x H1, 20"}));
    EXPECT_EQ(asked, (std::vector<std::string>{"freeGame_01", "-"})) << "a line win is not the feature's";

    // A feature's pay that no win carries reads in the game's words too.
    spin.screenSymbol = Screen();
    spin.specialFeatureResult = {Scatter("bonusGame_01", 1000)};
    const auto wheel = [](const WinInfo& info) -> std::optional<std::string> {
        if (info.specialHitInfo != "bonusGame_01" || info.winCredit != 1000) return std::nullopt;
        return "bonus wheel";
    };
    EXPECT_EQ(
        Korvane::Slot::ConsoleWinRows(Korvane::Slot::WinProxy{}, spin, GameScene::Base, GameScene::None, Name, wheel),
        std::vector<std::string>{"win: bonus wheel, 1,000"});
}

}  // namespace
