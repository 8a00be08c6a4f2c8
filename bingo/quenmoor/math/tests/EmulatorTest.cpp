/*
 * Records one round of the plain math, shapes it into a replay data file and checks that the
 * emulator math plays it back. RecordRound supplies the numbers, DataFile turns them into JSON,
 * ReplayFiles puts them on disk and Replay asks the factory for a math over that folder. The files
 * must be written before a Replay is constructed, since the factory reads them there and reports
 * bad ones by throwing. The tests also follow the record index, the card-change events, the wild
 * and bonus data, and the fallback to other math kinds.
 */
#include "bingo/common/tests/RecordedGame.h"
#include "bingo/quenmoor/math/EmulatorMathObject.h"
#include "bingo/quenmoor/math/MathBaseObjectHasMaintainRate.h"
#include "bingo/quenmoor/math/MathGameFeature_QLV003.h"
#include "bingo/quenmoor/math/MathObjectFactory.h"
#include "bingo/quenmoor/math/SeededRng.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using namespace MathDLL_QLV003;
using bingotest::RecordedGame;
using nlohmann::json;

namespace {

// One round on the plain math with the replay's own factor.
RecordedGame RecordRound(uint64_t seed) {
    // The seed alone decides the round, so tests that pass 3 get the same cards and balls.
    Rng::SeededRng rng(seed);
    DynamicDistributionWeighting rtp(90);
    MathBaseObject math(rng, rtp, 2.5, MathGameFeature_QLV003::Table());
    return bingotest::RecordGame(math);
}

// Hides the shared struct of the same name inside this namespace, so a test can declare one
// without arguments.
struct ReplayFiles : bingotest::ReplayFiles {
    ReplayFiles() : bingotest::ReplayFiles("replay", 77) {}
};

// A data file of `rounds` records over the recorded round's sets; record i uses card set
// cardSets[i % size].
json DataFile(const RecordedGame& r, int rounds, bool loop, std::vector<int32_t> cardSets = {0},
              std::vector<bool> wild = std::vector<bool>(12, false)) {
    const std::vector<int32_t> extras = bingotest::TwelveExtras(r);
    json records = json::array();
    // The index wraps over cardSets, so {0, 1} with two rounds gives record 0 set 0 and record 1
    // set 1. An empty cardSets would divide by zero.
    for (int i = 0; i < rounds; ++i)
        records.push_back({{"CardNumberSetID", cardSets[static_cast<size_t>(i) % cardSets.size()]},
                           {"NormalBallSetID", 0},
                           {"ExtraBallSetID", 0},
                           {"WildBallSetID", 0},
                           {"FreeBallSetID", 0}});
    // Card set 1 holds the same numbers backwards, so its first number is the recorded last one.
    // That is how a test tells the two sets apart.
    std::vector<uint32_t> other = r.cards;
    std::reverse(other.begin(), other.end());
    // A record picks its sets by id, and the ids here must match those the records name. The
    // normal balls are the first 30 dealt, so the recorded round must hold at least that many.
    return {{"IsLoop", loop},
            {"EmulatorDatas", records},
            {"CardNumberSet",
             {{{"CardNumberID", 0}, {"CardNumbers", r.cards}}, {{"CardNumberID", 1}, {"CardNumbers", other}}}},
            {"NormalBallSet",
             {{{"NormalBallSetID", 0}, {"NormalBalls", std::vector<int32_t>(r.dealt.begin(), r.dealt.begin() + 30)}}}},
            {"ExtraBallSet", {{{"ExtraBallSetID", 0}, {"ExtraBalls", extras}}}},
            {"WildBallSet", {{{"WildBallSetID", 0}, {"WildBalls", wild}}}},
            {"FreeBallSet", {{{"FreeBallSetID", 0}, {"FreeBalls", std::vector<bool>(12, false)}}}},
            {"BonusDataSet", json::array()}};
}

// Owns what a replayed math runs on. The generator and weighting are declared before the math, so
// they are destroyed after it.
struct Replay {
    Rng::SeededRng rng{99};
    DynamicDistributionWeighting rtp{90};
    std::unique_ptr<Core::IMathBase> math;
    // Points into math without owning it, and stays null when the factory built another kind.
    Core::EmulatorMathObject* emulator = nullptr;

    explicit Replay(const ReplayFiles& files, MathDefine::MathVersion version = MathDefine::MathVersion::Emulator) {
        math = Core::MathObjectFactory::CreateFor(version, files.machine, rng, rtp, 90.0, -1, 1, 100, 200, files.root);
        emulator = dynamic_cast<Core::EmulatorMathObject*>(math.get());
    }
};

}  // namespace

TEST(ReplayEmulator, ReproducesARecordedRoundBallForBall) {
    const RecordedGame r = RecordRound(3);
    ASSERT_GE(r.extras.size(), 1u);
    ReplayFiles files;
    files.Write(DataFile(r, 1, true));
    Replay replay(files);
    // A null here means the factory fell back to another math, and the comparison below would not
    // test the replay.
    ASSERT_NE(replay.emulator, nullptr);
    bingotest::ExpectReplaysBallForBall(*replay.math, r, 30);
}

TEST(ReplayEmulator, RecordsAdvanceLoopAndEndIntoRandomPlay) {
    const RecordedGame r = RecordRound(3);
    {
        ReplayFiles files;
        files.Write(DataFile(r, 3, true));
        Replay replay(files);
        // With three records the index goes 0, 1, 2 and back to 0. GameEnd moves it, and the
        // stored copy must keep step with the one in memory.
        for (int32_t expected : {1, 2, 0, 1}) {
            replay.math->GetSpinResult();
            replay.math->GameEnd();
            EXPECT_EQ(replay.emulator->CurrentDataIndex(), expected);
            EXPECT_EQ(files.StoredIndex(), expected);
        }
    }
    {
        // Records 0 and 1 on other cards, then the end: the event names the next set, then -1.
        ReplayFiles files;
        files.Write(DataFile(r, 2, false, {0, 1}));
        Replay replay(files);
        std::vector<Core::ChangeCardNumbersArgs> events;
        replay.emulator->AddChangeCardNumbersHandler(
            [&](const Core::ChangeCardNumbersArgs& a) { events.push_back(a); });
        replay.math->GetSpinResult();
        replay.math->GameEnd();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].CardNumberSetID, 1);
        // Set 1 is the reversed copy, so its front is the recorded back.
        EXPECT_EQ(events[0].CardNumbers.front(), r.cards.back());
        replay.math->GetSpinResult();
        replay.math->GameEnd();
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[1].CardNumberSetID, -1);
        EXPECT_FALSE(replay.emulator->IsEmulator());
        // The stored index stays on the last record, 1, and does not move past the end.
        EXPECT_EQ(files.StoredIndex(), 1);
        replay.math->GetSpinResult();  // random from here
        // The generator's seed is fixed at 99, so this inequality gives the same answer on every
        // run.
        EXPECT_NE(std::vector<int32_t>(replay.math->SpinResult().vec_iDealingBall),
                  std::vector<int32_t>(r.dealt.begin(), r.dealt.begin() + 30));
    }
}

TEST(ReplayEmulator, WildFlagsAndRecordedBonusGames) {
    const RecordedGame r = RecordRound(3);
    std::vector<bool> wild(12, false);
    wild[0] = true;
    {
        ReplayFiles files;
        json data = DataFile(r, 1, true, {0}, wild);
        // Both keys name data set 5. Card 2 must trigger its bonus; 6 is no card in play, so it
        // must not trigger, yet its data is still loaded.
        data["EmulatorDatas"][0]["BonusDataSetIDs"] = {{"2", 5}, {"6", 5}};
        data["BonusDataSet"] = {{{"BonusDataSetID", 5}, {"BonusDatas", std::vector<int32_t>(240, 7)}}};
        files.Write(data);
        Replay replay(files);
        replay.math->GetChangeCardInfo();
        replay.math->GetSpinResult();
        const auto triggers = replay.math->SpinResult().ary_TriggerBonusCardIDs();
        EXPECT_NE(std::find(triggers.begin(), triggers.end(), 2), triggers.end());
        EXPECT_EQ(std::find(triggers.begin(), triggers.end(), 6), triggers.end());
        EXPECT_EQ(replay.emulator->BonusDataSet().at(2).size(), 240u);
        EXPECT_EQ(replay.emulator->BonusDataSet().count(6), 1u);
        EXPECT_TRUE(replay.math->PickExtraBall());  // the first extra ball is wild
        // A wild ball has no number until the player picks one, so the dealt list still holds 30
        // balls.
        EXPECT_EQ(replay.math->SpinResult().vec_iDealingBall.size(), 30u);
    }
    {
        ReplayFiles files;
        files.Write(DataFile(r, 1, true, {0}, std::vector<bool>(11, false)));  // eleven flags: nothing is dealt
        Replay replay(files);
        replay.math->GetSpinResult();
        // False is also the answer for an ordinary ball, so the ball count is checked as well.
        EXPECT_FALSE(replay.math->PickExtraBall());
        EXPECT_EQ(replay.math->SpinResult().vec_iDealingBall.size(), 30u);
    }
}

TEST(ReplayEmulator, FactoryBuildsTheReplayOnlyWhenAskedAndItsFilesAreSound) {
    const RecordedGame r = RecordRound(3);
    ReplayFiles files;
    files.Write(DataFile(r, 1, true));
    // The temporary Replay lives until the end of the full expression, so the pointer is still
    // valid when it is compared.
    EXPECT_NE(dynamic_cast<MathBaseObjectHasMaintainRate*>(Replay(files, MathDefine::MathVersion::Release).math.get()),
              nullptr);

    // Nothing is written for this one: absent data gives the plain math, not an exception.
    ReplayFiles missing;
    Replay plain(missing);
    EXPECT_EQ(plain.emulator, nullptr);
    EXPECT_NE(dynamic_cast<MathBaseObject*>(plain.math.get()), nullptr);

    ReplayFiles corrupt;
    corrupt.Write(DataFile(r, 1, true));
    // Opening the stream truncates the good file, and the temporary closes at the end of the
    // statement, so the broken text is on disk before the load.
    std::ofstream(corrupt.Folder() / "EmulatorData.json") << "{\"IsLoop\": \"yes\"";
    // The braces matter: with parentheses the statement would declare a variable named corrupt and
    // load nothing.
    EXPECT_THROW(Replay{corrupt}, std::runtime_error);

    ReplayFiles twice;
    json data = DataFile(r, 1, true);
    // The copy carries the same id 0, and a repeated id within a set list must be refused.
    data["NormalBallSet"].push_back(data["NormalBallSet"][0]);
    twice.Write(data);
    EXPECT_THROW(Replay{twice}, std::invalid_argument);

    // A card set whose last number is 0 is not applied; the previous numbers stay.
    ReplayFiles zero;
    json cards = DataFile(r, 1, true);
    cards["CardNumberSet"][0]["CardNumbers"][59] = 0;
    zero.Write(cards);
    Replay z(zero);
    // A new math has no earlier cards, so the numbers that stay are sixty zeros.
    EXPECT_EQ(z.math->GetChangeCardInfo(), std::vector<uint32_t>(60, 0));
}
