#include "engine/runtime/BuildPaths.h"
#include "tools/devserver/slotmath/SlotGame.h"
#include "tools/devserver/slotmath/SlotWire.h"
#include "tools/devserver/slotmath/mechanics/HoldAndSpin.h"
#include "tools/devserver/slotmath/sim/Simulation.h"
#include "tools/devserver/slotmath/tests/TestMath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace slotmath {
namespace {

using nlohmann::json;

// The small title with a value symbol V: base screens of `base` (three symbols per strip, so
// every strip shows all three) and cells that spin `cells`.
json LinkMath(const std::vector<std::string>& base, const std::vector<std::string>& cells) {
    json math = testing::SmallMath();
    math["symbols"] = {"W", "S", "A", "B", "C", "V"};
    math["base"] = {{"tables", {json::array({base, base, base, base, base})}}, {"weights", {1}}};
    math.erase("freeGame");
    math.erase("free");
    math["holdAndSpin"] = {
        {"valueSymbols", {"V"}},        {"triggerCount", 6},
        {"baseValues", {1, 2, "Mini"}}, {"respinValues", {3, "Minor", "Major"}},
        {"cellStrip", cells},           {"jackpots", {{"Grand", 1000}, {"Major", 100}, {"Minor", 25}, {"Mini", 10}}}};
    return math;
}

int64_t Paid(const HoldAndSpin& feature, const LinkGame& link, int64_t totalBet) {
    const std::array<int32_t, HoldAndSpin::kCells>& codes =
        link.rounds.empty() ? link.initCodes : link.rounds.back().codes;
    const std::array<int32_t, HoldAndSpin::kCells>& multiples =
        link.rounds.empty() ? link.initMultiples : link.rounds.back().multiples;
    int64_t paid = 0;
    for (size_t cell = 0; cell < codes.size(); ++cell)
        paid += LinkGame::CellAmount(feature, codes[cell], multiples[cell], totalBet);
    return paid + (link.full ? feature.jackpots[0] * totalBet : 0);
}

TEST(HoldAndSpinTest, ABrokenFeatureSettingNamesWhatIsWrong) {
    const struct {
        const char* name;
        std::function<void(json&)> edit;
        const char* message;
    } cases[] = {
        {"two rows", [](json& m) { m["screen"]["rows"] = 2; }, "fifteen cells"},
        {"the Grand on a cell",
         [](json& m) {
             m["holdAndSpin"]["respinValues"] = {1, "Grand"};
         },
         "\"Grand\" is no jackpot a cell holds"},
        {"no value symbol to spin",
         [](json& m) {
             m["holdAndSpin"]["cellStrip"] = {"A", "B"};
         },
         "no cell would ever lock"},
        {"a wild with a value", [](json& m) { m["holdAndSpin"]["valueSymbols"] = {"W"}; }, "cannot carry a value"},
        {"a jackpot missing", [](json& m) { m["holdAndSpin"]["jackpots"].erase("Mini"); }, "no member \"Mini\""},
    };
    for (const auto& c : cases) {
        json file = LinkMath({"V", "A", "B"}, {"V", "A"});
        c.edit(file);
        try {
            SlotMath::Parse(file);
            ADD_FAILURE() << c.name << ": parsed";
        } catch (const MathError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST(HoldAndSpinTest, FewerValueSymbolsThanTheTriggerShowValuesButPlayNoRespin) {
    // Reels 0 and 1 show V (two cells each): four values, two short of the trigger.
    json file = LinkMath({"A", "B", "C"}, {"V", "A"});
    file["base"]["tables"][0][0] = {"V", "V", "A"};
    file["base"]["tables"][0][1] = {"V", "V", "A"};
    const SlotGame game(SlotMath::Parse(file));
    SpinRandom random(3);
    SpinOutcome outcome;
    game.Spin(random, {1, 1}, outcome);
    EXPECT_FALSE(outcome.link.triggered);
    EXPECT_TRUE(outcome.link.rounds.empty());
    EXPECT_EQ(outcome.link.total, 0);
    int values = 0;
    for (const int32_t code : outcome.link.initCodes) values += code >= 0;
    EXPECT_EQ(values, 4);
}

TEST(HoldAndSpinTest, ABaseScreenThatStartsTheFreeGameShowsItsValuesButPlaysNoRespin) {
    // Every base screen shows five S and ten V: the free game starts, and the values stand.
    json file = LinkMath({"S", "V", "V"}, {"V", "A"});
    file["free"] = testing::SmallMath()["free"];
    file["freeGame"] = testing::SmallMath()["freeGame"];
    const SlotGame game(SlotMath::Parse(file));
    SpinRandom random(5);
    SpinOutcome outcome;
    game.Spin(random, {1, 1}, outcome);
    ASSERT_TRUE(outcome.triggered);
    EXPECT_FALSE(outcome.link.triggered);
    EXPECT_TRUE(outcome.link.rounds.empty());
    EXPECT_EQ(outcome.TotalWin(), outcome.base.Win() + outcome.free.total) << "the spin pays no feature";
    int values = 0;
    for (const int32_t code : outcome.link.initCodes) values += code >= 0;
    EXPECT_EQ(values, 10);
    const json result = wire::BaseGameResult(game, outcome);
    EXPECT_EQ(result["specialFeatureResult"][0]["specialHitInfo"], "freeGame_01");
    EXPECT_EQ(result["extendInfoForbaseGameResult"]["totalRespinRound"], 0);
}

TEST(HoldAndSpinTest, TheCounterGoesBackToThreeOnEveryNewLockAndTheFeatureEndsAtZeroOrAFullGrid) {
    // One cell symbol in four locks: features run several rounds with and without locks.
    const SlotGame game(SlotMath::Parse(LinkMath({"V", "V", "A"}, {"V", "A", "B", "C"})));
    const HoldAndSpin& feature = *game.Math().parameters.Find<HoldAndSpin>();
    SpinRandom random(11);
    SpinOutcome outcome;
    int features = 0, withoutLock = 0, full = 0;
    for (int spin = 0; spin < 200; ++spin) {
        game.Spin(random, {1, 1}, outcome);
        ASSERT_TRUE(outcome.link.triggered);  // ten values on every screen
        ++features;
        std::array<int32_t, HoldAndSpin::kCells> codes = outcome.link.initCodes;
        int32_t counter = feature.respins;
        for (const LinkRound& round : outcome.link.rounds) {
            bool newLock = false;
            for (size_t cell = 0; cell < codes.size(); ++cell) {
                if (codes[cell] >= 0) {
                    EXPECT_EQ(round.codes[cell], codes[cell]) << "a lock holds";
                } else if (round.codes[cell] >= 0) {
                    newLock = true;
                    EXPECT_EQ(round.shown[cell], 5) << "only a value symbol locks";
                    EXPECT_NE(round.codes[cell], HoldAndSpin::kGrand) << "the Grand is the full grid's";
                }
            }
            counter = newLock ? 3 : counter - 1;
            withoutLock += !newLock;
            EXPECT_EQ(round.respinsLeft, counter);
            codes = round.codes;
        }
        const bool gridFull = std::find(codes.begin(), codes.end(), -1) == codes.end();
        EXPECT_EQ(outcome.link.full, gridFull);
        EXPECT_TRUE(gridFull || counter == 0) << "the feature ends only at zero or a full grid";
        full += gridFull;
        EXPECT_EQ(outcome.link.total, Paid(feature, outcome.link, 10));
        EXPECT_EQ(outcome.TotalWin(), outcome.base.Win() + outcome.link.total);
    }
    EXPECT_GT(withoutLock, 0);
    EXPECT_GT(full, 0);
    EXPECT_LT(full, features);
}

TEST(HoldAndSpinTest, AFullGridPaysEveryCellAndTheGrand) {
    // Every cell spins to V: the first respin locks the nine free cells and fills the grid.
    const SlotGame game(SlotMath::Parse(LinkMath({"V", "V", "A"}, {"V", "V"})));
    SpinRandom random(5);
    SpinOutcome outcome;
    game.Spin(random, {2, 1}, outcome);
    ASSERT_EQ(outcome.link.rounds.size(), 1u);
    EXPECT_TRUE(outcome.link.full);
    EXPECT_EQ(outcome.link.rounds[0].respinsLeft, 3);
    const int64_t totalBet = 20;
    EXPECT_EQ(outcome.link.total, Paid(*game.Math().parameters.Find<HoldAndSpin>(), outcome.link, totalBet));
    EXPECT_GE(outcome.link.total, 1000 * totalBet + 15 * totalBet);

    // A screen of fifteen values is full at once and still shows one respin.
    const SlotGame allValues(SlotMath::Parse(LinkMath({"V", "V", "V"}, {"V", "A"})));
    allValues.Spin(random, {1, 1}, outcome);
    ASSERT_EQ(outcome.link.rounds.size(), 1u);
    EXPECT_TRUE(outcome.link.full);
    EXPECT_EQ(outcome.link.rounds[0].respinsLeft, 2);
}

TEST(HoldAndSpinTest, TheRecordCarriesEveryRoundInTheShapesTheClientReads) {
    const SlotGame game(SlotMath::Parse(LinkMath({"V", "V", "A"}, {"V", "A", "B", "C"})));
    SpinRandom random(21);
    SpinOutcome outcome;
    game.Spin(random, {1, 1}, outcome);
    ASSERT_TRUE(outcome.link.triggered);
    const wire::Json base = wire::BaseGameResult(game, outcome);
    const wire::Json& record = base["extendInfoForbaseGameResult"];
    const size_t rounds = outcome.link.rounds.size();
    EXPECT_EQ(record["totalRespinRound"], rounds);
    EXPECT_EQ(record["extendPlayerWin"], outcome.link.total);
    EXPECT_EQ(base["baseGameTotalWin"], outcome.base.Win() + outcome.link.total);
    EXPECT_EQ(base["specialFeatureResult"][0]["specialHitInfo"], "reSpin_01");
    EXPECT_EQ(record["initLockScreen"].size(), 5u);
    EXPECT_EQ(record["initLockScreen"][0].size(), 3u);
    EXPECT_EQ(record["initLockScreen"][0][0], 5);  // reel 0, row 0 shows V
    EXPECT_EQ(record["initLockScreen"][0][2], -1);
    ASSERT_EQ(record["lockScreen"].size(), rounds);
    ASSERT_EQ(record["respinResult"].size(), rounds);
    ASSERT_EQ(record["respinWheelMutiple"].size(), rounds);
    for (size_t r = 0; r < rounds; ++r) {
        const LinkRound& round = outcome.link.rounds[r];
        const wire::Json& shown = record["respinResult"][r];
        ASSERT_EQ(shown["rngInfo"].size(), 15u);
        // Cell order is row by row: cell 6 is reel 1, row 1.
        EXPECT_EQ(shown["rngInfo"][6][0], wire::StopValue(round.stops[1 * 3 + 1], 4));
        EXPECT_EQ(shown["screenLabel"][1][1], round.shown[1 * 3 + 1]);
        EXPECT_EQ(record["lockScreen"][r][4][2], round.codes[4 * 3 + 2]);
        EXPECT_EQ(record["screenMultiple"][r][4][2], round.multiples[4 * 3 + 2]);
    }
    // The final grid's jackpots in walk order, then the Grand of a full one.
    int64_t jackpots = 0;
    for (const auto& win : record["jpWinInRound"][0]) jackpots += win.get<int64_t>();
    int64_t cells = 0;
    for (size_t cell = 0; cell < 15; ++cell) {
        const int32_t code = outcome.link.rounds.back().codes[cell];
        if (code >= 0 && code < HoldAndSpin::kGrand) cells += int64_t{outcome.link.rounds.back().multiples[cell]} * 10;
    }
    EXPECT_EQ(cells + jackpots, outcome.link.total);
    EXPECT_EQ(record["jpPoolInitValue"], (wire::Json{10000, 1000, 250, 100}));
}

TEST(HoldAndSpinTest, EachNewDoublingCellDoublesTheLockedValuesOneAfterAnotherButNotJackpotsNorTheTriggersOwn) {
    // Five V lock on the base screen; the first respin fills the other ten cells with the doubling
    // symbol D worth 3 each. The k-th D in cell order doubles every V and the D before it, so the V
    // end on 2^10 times their value and the k-th D on 3 * 2^(10 - k).
    const struct {
        const char* name;
        json baseValues;
        json baseScreen;
        int64_t multiples;
    } cases[] = {
        {"values", {1, 1}, {"V", "A", "B"}, 5 * 1024 + 3 * 1023},
        {"jackpots do not double", {"Mini", "Mini"}, {"V", "A", "B"}, 5 * 10 + 3 * 1023},
        // A D on the triggering screen never goes off: it keeps its value and the respin's ten
        // new D double only the V.
        {"a trigger's own D", {1, 1}, {"D", "A", "B"}, 5 * 1 + 3 * 1023},
    };
    for (const auto& c : cases) {
        json file = LinkMath(c.baseScreen, {"D", "D"});
        file["symbols"] = {"W", "S", "A", "B", "C", "V", "D"};
        file["payTable"]["D"] = file["payTable"]["C"];
        file["holdAndSpin"]["valueSymbols"] = {"V", "D"};
        file["holdAndSpin"]["doublingSymbol"] = "D";
        file["holdAndSpin"]["triggerCount"] = 5;
        file["holdAndSpin"]["baseValues"] = c.baseValues;
        file["holdAndSpin"]["respinValues"] = {3, 3};
        const SlotGame game(SlotMath::Parse(file));
        SpinRandom random(7);
        SpinOutcome outcome;
        game.Spin(random, {1, 1}, outcome);
        ASSERT_TRUE(outcome.link.triggered) << c.name;
        ASSERT_EQ(outcome.link.rounds.size(), 1u) << c.name;
        ASSERT_TRUE(outcome.link.full) << c.name;
        const int64_t totalBet = 10;
        EXPECT_EQ(outcome.link.total, (c.multiples + 1000) * totalBet) << c.name;
        EXPECT_EQ(outcome.link.total, Paid(*game.Math().parameters.Find<HoldAndSpin>(), outcome.link, totalBet))
            << c.name;
    }
    json file = LinkMath({"V", "A", "B"}, {"V", "A"});
    file["holdAndSpin"]["doublingSymbol"] = "A";
    EXPECT_THROW(SlotMath::Parse(file), MathError) << "only a value symbol doubles";
}

TEST(HoldAndSpinTest,
     EachNewSharingCellAddsItsValueToTheLockedValuesAndToTheSharersBeforeItButNotJackpotsNorTheTriggersOwn) {
    // Five V lock on the base screen; the first respin fills the other ten cells with the sharing
    // symbol S worth 3 each. The k-th S in cell order adds 3 to every V and every S before it, so
    // the V end on their value + 30 and the k-th S on 3 * (11 - k), 165 for the ten.
    const struct {
        const char* name;
        json baseValues;
        json baseScreen;
        int64_t multiples;
    } cases[] = {
        {"values", {1, 1}, {"V", "A", "B"}, 5 * 31 + 165},
        {"jackpots take no share", {"Mini", "Mini"}, {"V", "A", "B"}, 5 * 10 + 165},
        // An S on the triggering screen never shares, nor takes the respin's shares.
        {"a trigger's own S", {1, 1}, {"S2", "A", "B"}, 5 * 1 + 165},
    };
    for (const auto& c : cases) {
        json file = LinkMath(c.baseScreen, {"S2", "S2"});
        file["symbols"] = {"W", "S", "A", "B", "C", "V", "S2"};
        file["payTable"]["S2"] = file["payTable"]["C"];
        file["holdAndSpin"]["valueSymbols"] = {"V", "S2"};
        file["holdAndSpin"]["sharingSymbol"] = "S2";
        file["holdAndSpin"]["triggerCount"] = 5;
        file["holdAndSpin"]["baseValues"] = c.baseValues;
        file["holdAndSpin"]["respinValues"] = {3, 3};
        const SlotGame game(SlotMath::Parse(file));
        SpinRandom random(7);
        SpinOutcome outcome;
        game.Spin(random, {1, 1}, outcome);
        ASSERT_TRUE(outcome.link.triggered) << c.name;
        ASSERT_EQ(outcome.link.rounds.size(), 1u) << c.name;
        const int64_t totalBet = 10;
        EXPECT_EQ(outcome.link.total, (c.multiples + 1000) * totalBet) << c.name;
        EXPECT_EQ(outcome.link.total, Paid(*game.Math().parameters.Find<HoldAndSpin>(), outcome.link, totalBet))
            << c.name;
    }
    json file = LinkMath({"V", "A", "B"}, {"V", "A"});
    file["holdAndSpin"]["sharingSymbol"] = "A";
    EXPECT_THROW(SlotMath::Parse(file), MathError) << "only a value symbol shares";
}

TEST(HoldAndSpinTest, AFreeRoundThatLandsEnoughValueSymbolsPlaysTheFeatureAndPaysItWithTheRound) {
    // The small title's free game on the feature: its free strips show V on every reel.
    json file = testing::SmallMath();
    file["symbols"] = {"W", "S", "A", "B", "C", "V"};
    file["payTable"]["V"] = file["payTable"]["C"];
    const std::vector<std::string> freeStrip{"V", "V", "A", "B", "C", "S", "A", "B"};
    file["free"] = {{"tables", {json::array({freeStrip, freeStrip, freeStrip, freeStrip, freeStrip})}},
                    {"weights", {1}}};
    file["holdAndSpin"] = LinkMath({"A", "B", "C"}, {"V", "A", "B", "C"})["holdAndSpin"];
    file["holdAndSpin"]["triggerCount"] = 4;
    const SlotGame game(SlotMath::Parse(file));
    const HoldAndSpin& feature = *game.Math().parameters.Find<HoldAndSpin>();
    for (uint64_t seed = 1; seed < 5000; ++seed) {
        SpinRandom random(seed);
        SpinOutcome outcome;
        game.Spin(random, {1, 1}, outcome);
        if (!outcome.triggered) continue;
        ASSERT_EQ(outcome.free.links.size(), outcome.free.rounds.size());
        const json reply = wire::FreeGameResult(game, outcome.free, outcome.base.Win());
        int64_t total = 0;
        bool played = false;
        for (size_t r = 0; r < outcome.free.rounds.size(); ++r) {
            const LinkGame& link = outcome.free.links[r];
            const json& one = reply["freeGameOneRoundResult"][r];
            EXPECT_EQ(one["playerWin"].get<int64_t>(), outcome.free.rounds[r].round.Win() + link.total);
            EXPECT_EQ(one["extendInfoForFreeGameResult"]["totalRespinRound"].get<size_t>(), link.rounds.size());
            EXPECT_EQ(link.total, link.triggered ? Paid(feature, link, outcome.totalBet) : 0);
            if (link.triggered && outcome.free.rounds[r].addRound == 0) {
                EXPECT_EQ(one["specialFeatureResult"][0]["specialHitInfo"], "reSpin_01");
                played = true;
            }
            total += one["playerWin"].get<int64_t>();
            EXPECT_EQ(one["displayLogicInfo"]["afterAccumulateWinWithoutBaseGameWin"].get<int64_t>(), total);
        }
        EXPECT_EQ(reply["freeGameTotalWin"].get<int64_t>(), total);
        EXPECT_EQ(outcome.TotalWin(), outcome.base.Win() + outcome.link.total + total);
        if (played) return;
    }
    FAIL() << "no free round played the feature";
}

TEST(HoldAndSpinTest, TheFeatureTitlesReturnWhatTheirMathIsMadeForAndTriggerOftenEnough) {
    // Two hundred million spins each confirm samplelink's 95.30 % +- 0.10 %, Norvessa Fire's 95.78 % +- 0.11 %
    // with its multiplier wilds and Norvessa Water's 95.48 % +- 0.11 %, its free game's included. These runs'
    // intervals are about 2.5 % either side, most of it the Grand's, the doublings' and the shares'. All trigger
    // about once in 270 spins.
    for (const char* title : {"samplelink.json", "200043.json", "200044.json"}) {
        const SlotGame game(SlotMath::Load(engine::BuildPaths::Content() / "devserver" / "slots" / title));
        SpinRandom random(1);
        const SimulationReport report = Simulate(game, 400000, random);
        EXPECT_GT(report.Rtp(), 0.90) << title;
        EXPECT_LT(report.Rtp(), 1.02) << title;
        EXPECT_GT(report.linkTriggers, report.spins / 400) << title;
        EXPECT_GT(report.linkRounds, report.linkTriggers * 3) << title;
        EXPECT_NE(report.Format(title).find("hold and spin"), std::string::npos) << title;
    }
    const SlotGame fire(SlotMath::Load(engine::BuildPaths::Content() / "devserver" / "slots" / "200043.json"));
    const HoldAndSpin& feature = *fire.Math().parameters.Find<HoldAndSpin>();
    EXPECT_EQ(fire.Math().symbols[static_cast<size_t>(feature.doublingSymbol)], "C3");
    const SlotGame water(SlotMath::Load(engine::BuildPaths::Content() / "devserver" / "slots" / "200044.json"));
    EXPECT_EQ(water.Math().symbols[static_cast<size_t>(water.Math().parameters.Find<HoldAndSpin>()->sharingSymbol)],
              "C3");
    EXPECT_EQ(water.Math().parameters.Find<HoldAndSpin>()->doublingSymbol, -1);
}

}  // namespace
}  // namespace slotmath
