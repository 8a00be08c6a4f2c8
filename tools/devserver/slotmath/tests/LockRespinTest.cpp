/*
 * Plays seeded spins of the title in 200001.json and recomputes its respin series from each
 * round's screen and locks, then spoils copies of that file to check the parser's messages.
 * FindSeries picks a seed whose series has the shape a test needs, so the tests judge finished
 * SpinOutcomes and don't drive the feature themselves. The rules follow the order of play: cells
 * lock while respins count down, the last round may turn a wheel that recolours the locks, and the
 * final screen is counted for a win. The wire records are held against the same outcome.
 */
#include "engine/runtime/BuildPaths.h"
#include "tools/devserver/slotmath/SlotGame.h"
#include "tools/devserver/slotmath/SlotWire.h"
#include "tools/devserver/slotmath/mechanics/LockRespin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

namespace slotmath {
namespace {

// The file is loaded on the first call only; later calls share the one const game, and each spin's
// results go into the caller's SpinOutcome.
const SlotGame& Quibbert() {
    static const SlotGame game(SlotMath::Load(engine::BuildPaths::Content() / "devserver" / "slots" / "200001.json"));
    return game;
}

constexpr int32_t kM1 = 1;
constexpr int32_t kM2 = 2;

// The first seeded spin whose series `wanted` accepts.
SpinOutcome FindSeries(const std::function<bool(const SpinOutcome&)>& wanted) {
    // A fresh generator per seed makes the search repeatable: with the same maths, a predicate
    // stops at the same seed on every run. `wanted` sees only outcomes whose respin triggered, so
    // predicates need not test for that.
    for (uint64_t seed = 1; seed < 200'000; ++seed) {
        SpinRandom random(seed);
        SpinOutcome outcome;
        outcome.base = Quibbert().Evaluation().NewRound();
        Quibbert().Spin(random, {1, 1}, outcome);
        if (outcome.respin.triggered && wanted(outcome)) return outcome;
    }
    ADD_FAILURE() << "no seed plays the series asked for";
    return {};
}

// Looks at the first `cells` entries of the screen alone, so `cells` must not exceed the screen's
// size.
int32_t Sevens(const Round& round, int32_t cells) {
    return static_cast<int32_t>(std::count_if(round.screen.begin(), round.screen.begin() + cells,
                                              [](uint8_t s) { return s == kM1 || s == kM2; }));
}

TEST(LockRespinTest, SevensLockWhereTheyStandAndANewLockSetsTheRespinsBack) {
    const SpinOutcome outcome = FindSeries([](const SpinOutcome& o) { return o.respin.rounds.size() >= 4; });
    const LockRespin& feature = *Quibbert().Math().parameters.Find<LockRespin>();
    const int32_t cells = Quibbert().Math().Cells();
    EXPECT_GE(Sevens(outcome.base, cells), feature.triggerCount);
    // The walk starts from the locks the base screen left. An entry is 0 for a free cell and
    // otherwise the symbol locked there.
    std::array<int32_t, kMaxCells> locks = outcome.respin.initLocks;
    int32_t respins = feature.respins;
    for (const RespinRound& round : outcome.respin.rounds) {
        bool newLock = false;
        for (int32_t cell = 0; cell < cells; ++cell) {
            const auto at = static_cast<size_t>(cell);
            // A lock holds; a free cell showing a seven locks that seven.
            if (locks[at] != 0)
                EXPECT_EQ(round.locks[at], locks[at]) << "cell " << cell;
            else if (feature.Locks(round.round.screen[at])) {
                EXPECT_EQ(round.locks[at], round.round.screen[at]);
                newLock = true;
            } else {
                EXPECT_EQ(round.locks[at], 0);
            }
        }
        // Moves on only after the cell loop has compared this round with the previous locks; the
        // next round is judged against these.
        locks = round.locks;
        // The full screen is tested first because the lock that fills it is also a new lock and
        // would otherwise reset the count. If feature.respins were 3, two rounds without a lock
        // would leave 2 and then 1, a new lock would give 3 again, and a full screen 0.
        respins = round.locked == cells ? 0 : newLock ? feature.respins : respins - 1;
        EXPECT_EQ(round.respinsLeft, respins);
    }
    EXPECT_EQ(outcome.respin.rounds.back().respinsLeft, 0);
}

TEST(LockRespinTest, TheWheelRecoloursEveryLockOfTheFinalScreenAndTheRecordKeepsTheLocksAsTheyStood) {
    const LockRespin& feature = *Quibbert().Math().parameters.Find<LockRespin>();
    const int32_t cells = Quibbert().Math().Cells();
    for (int32_t value : {LockRespin::kWheelFirst, LockRespin::kWheelSecond, LockRespin::kWheelNoChange}) {
        const SpinOutcome outcome = FindSeries([&](const SpinOutcome& o) {
            const RespinRound& last = o.respin.rounds.back();
            // A negative wheel means that none was turned, so it is ruled out before it serves as
            // an index.
            return last.wheel >= 0 &&
                   feature.wheels[static_cast<size_t>(last.wheel)][static_cast<size_t>(last.wheelStop)] == value;
        });
        const RespinRound& last = outcome.respin.rounds.back();
        for (int32_t cell = 0; cell < cells; ++cell) {
            const auto at = static_cast<size_t>(cell);
            if (last.locks[at] == 0) {
                EXPECT_EQ(outcome.respin.finalScreen[at], last.round.screen[at]);
                continue;
            }
            // The two recolouring values are themselves indexes into lockSymbols, so one symbol
            // covers all the locks; the no-change value leaves each lock its own symbol.
            const int32_t expected =
                value == LockRespin::kWheelNoChange ? last.locks[at] : feature.lockSymbols[static_cast<size_t>(value)];
            EXPECT_EQ(outcome.respin.finalScreen[at], expected) << "wheel value " << value << ", cell " << cell;
        }
        const wire::Json record = wire::FeatureGameResult(Quibbert(), outcome)["freeGameOneRoundResult"]
                                      .back()["extendInfoForFreeGameResult"];
        EXPECT_EQ(record["bigWheelInfo"], last.wheel);
        EXPECT_EQ(record["bigWheelResultPos"], last.wheelStop);
        EXPECT_EQ(record["respinRound"][1], 0);
        // Held against the round's locks and not finalScreen, which may already carry the wheel's
        // colour.
        EXPECT_EQ(record["lockScreen"][0][0], last.locks[0]);
    }
}

TEST(LockRespinTest, CountWinsPayTheBestGroupAndTheSpinPaysBothWithItsLines) {
    // A group below 0 stands for no count win, so this asks for a series whose last round pays
    // one.
    const SpinOutcome outcome =
        FindSeries([](const SpinOutcome& o) { return o.respin.rounds.back().count.group >= 0; });
    const LockRespin& feature = *Quibbert().Math().parameters.Find<LockRespin>();
    const int32_t cells = Quibbert().Math().Cells();
    const CountWin& count = outcome.respin.rounds.back().count;
    int32_t counted = 0;
    for (int32_t cell = 0; cell < cells; ++cell)
        counted += Quibbert().Math().parameters.Find<LockRespin>()->InFinalGroup(
            count.group, outcome.respin.finalScreen[static_cast<size_t>(cell)], Quibbert().Math().wild);
    EXPECT_EQ(count.count, counted);
    // The pay list is indexed by the count itself, so its entry 0 belongs to a count of none.
    // Widening the pay to 64 bits before multiplying keeps a large bet from overflowing 32 bits.
    EXPECT_EQ(count.win, int64_t{feature.finalPays[static_cast<size_t>(count.group)][static_cast<size_t>(counted)]} *
                             outcome.totalBet);
    // Two counts make up the feature's win: the one on the base screen and the one after the last
    // round.
    EXPECT_EQ(outcome.respin.total, outcome.respin.baseCount.win + count.win);
    EXPECT_EQ(outcome.TotalWin(), outcome.base.Win() + outcome.respin.total);

    const wire::Json base = wire::BaseGameResult(Quibbert(), outcome);
    EXPECT_EQ(base["specialFeatureResult"][0]["specialHitInfo"], "baseGameReSpin");
    // The base record already includes the base screen's count win, so the free record below adds
    // only the final count to it.
    EXPECT_EQ(base["baseGameTotalWin"], outcome.base.Win() + outcome.respin.baseCount.win);
    EXPECT_EQ(base["extendInfoForbaseGameResult"]["numberOfM1M2"], outcome.respin.initLocked);
    const wire::Json free = wire::FeatureGameResult(Quibbert(), outcome);
    EXPECT_EQ(free["freeGameOneRoundResult"].size(), outcome.respin.rounds.size());
    EXPECT_EQ(free["freeGameOneRoundResult"].back()["displayLogicInfo"]["afterAccumulateWinWithBaseGameWin"],
              base["baseGameTotalWin"].get<int64_t>() + count.win);
}

TEST(LockRespinTest, ABrokenLockRespinSectionNamesWhatIsWrong) {
    nlohmann::json file =
        nlohmann::json::parse(std::ifstream(engine::BuildPaths::Content() / "devserver" / "slots" / "200001.json"));
    const struct {
        const char* name;
        std::function<void(nlohmann::json&)> breakIt;
        const char* message;
    } cases[] = {
        {"one lock symbol", [](nlohmann::json& m) { m["lockRespin"]["lockSymbols"] = {"M1"}; },
         "expected an array of at least 2"},
        {"the wild locks",
         [](nlohmann::json& m) {
             m["lockRespin"]["lockSymbols"] = {"WW", "M1"};
         },
         "a wild or the scatter does not lock"},
        {"a wheel of five",
         [](nlohmann::json& m) {
             // All five values are within 0 to 2, which leaves the wheel's length as the only
             // thing to refuse.
             m["lockRespin"]["wheels"][0] = {0, 1, 2, 0, 1};
         },
         "six segments"},
        {"a segment value 3", [](nlohmann::json& m) { m["lockRespin"]["wheels"][0][0] = 3; }, "outside 0 to 2"},
        {"a pay list short",
         [](nlohmann::json& m) {
             m["lockRespin"]["finalPays"][0] = {0, 1};
         },
         "expected an array of at least 10"},
        {"no free strips", [](nlohmann::json& m) { m.erase("free"); }, "no member \"free\""},
    };
    for (const auto& c : cases) {
        // Each case spoils its own copy, so one case's damage can't set off the message another
        // expects.
        nlohmann::json broken = file;
        c.breakIt(broken);
        try {
            SlotMath::Parse(broken);
            ADD_FAILURE() << c.name << ": parsed";
        } catch (const MathError& e) {
            // Matches a part of the message, leaving the text around it free to change.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace slotmath
