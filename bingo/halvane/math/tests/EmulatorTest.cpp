#include "bingo/common/tests/ReplayFiles.h"
#include "bingo/halvane/math/BzRng.h"
#include "bingo/halvane/math/DynamicDistributionWeighting.h"
#include "bingo/halvane/math/EmulatorMathObject.h"
#include "bingo/halvane/math/MathObjectFactory.h"
#include "bingo/halvane/math/tests/HalvaneMathTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using namespace MathDLL_QLV005;
using nlohmann::json;
using MathVersion = BingoMath::MathDefine::MathVersion;

namespace {

// Card c holds 12j + 3c + 1 to 12j + 3c + 3 in column j, so the four cards hold every number once.
int32_t NumberOf(int32_t card, int32_t cell) { return 12 * (cell / 3) + 3 * card + cell % 3 + 1; }

std::vector<uint32_t> CardNumbers() {
    std::vector<uint32_t> numbers;
    for (int32_t card = 0; card < 4; ++card)
        for (int32_t cell = 0; cell < 15; ++cell) numbers.push_back(static_cast<uint32_t>(NumberOf(card, cell)));
    return numbers;
}

// Play p deals the numbers from 1 + p on (thirty of them, wrapping); its extra balls are the
// next ten.
std::vector<int32_t> Balls(int32_t play, size_t from, size_t count) {
    std::vector<int32_t> balls;
    for (size_t i = from; i < from + count; ++i) balls.push_back(static_cast<int32_t>((play + i) % 60) + 1);
    return balls;
}

struct ReplayFiles : bingotest::ReplayFiles {
    ReplayFiles() : bingotest::ReplayFiles("halvane-replay", 5) {}
};

// `plays` entries, each with its own balls; entry 0 brings a battle of two levels to card 2, the
// second extra ball is a wild offer and the third is free.
json DataFile(int32_t plays, bool loop, int32_t groupRatio = 3) {
    std::vector<bingotest::RecordedPlay> recorded(static_cast<size_t>(plays));
    for (int32_t p = 0; p < plays; ++p) {
        bingotest::RecordedPlay& r = recorded[static_cast<size_t>(p)];
        r.cards = CardNumbers();
        r.dealt = Balls(p, 0, 30);
        r.extra = Balls(p, 30, 10);
        r.wild = r.free = std::vector<bool>(10, false);
        r.wild[1] = true;
        r.free[2] = true;
        if (p == 0) r.bonus = {{"2", 9}};
    }
    json data = bingotest::ReplayData(loop, recorded,
                                      {{{"BonusDataSetID", 9},
                                        {"BonusDatas",
                                         {{{"DrawLotSettingID", 2}, {"Socres", {10, 20}}, {"IsLevelUp", true}},
                                          {{"DrawLotSettingID", 1}, {"Socres", {5}}, {"IsLevelUp", false}}}}}});
    data["GroupRatio"] = groupRatio;
    return data;
}

struct Replay {
    Rng::SeededRng rng{11};
    RandomAlgorithm::DynamicDistributionWeighting rtp{90};
    std::unique_ptr<Core::IMathBase> math;
    Core::EmulatorMathObject* emulator = nullptr;

    explicit Replay(const ReplayFiles& files) {
        math = Core::MathObjectFactory::CreateFor(MathVersion::Emulator, files.machine, rng, rtp, files.root);
        emulator = dynamic_cast<Core::EmulatorMathObject*>(math.get());
        math->GetChangeCardInfo();
        math->SpinResult().Bet = 1;
        math->SpinResult().ary_PickCards.fill(true);
    }
    std::vector<int32_t> Play() { return bingotest::PlayGame(*math); }
};

}  // namespace

// A looping replay plays its entries in turn and starts again, writing the next entry's index
// after every play; one that does not loop turns random after its last entry, and its listeners
// hear first of random cards.
TEST(HalvaneReplay, PlaysTheEntriesInTurnThenLoopsOrTurnsRandom) {
    ReplayFiles files;
    files.Write(DataFile(3, true));
    Replay loop(files);
    ASSERT_NE(loop.emulator, nullptr);
    EXPECT_EQ(loop.math->GetChangeCardInfo(), CardNumbers());
    for (int32_t p = 0; p < 4; ++p) {
        EXPECT_EQ(loop.Play(), Balls(p % 3, 0, 30)) << "play " << p;
        EXPECT_EQ(files.StoredIndex(), (p + 1) % 3) << "play " << p;
    }

    files.Write(DataFile(2, false), 1);
    Replay once(files);
    std::vector<int32_t> sets;
    once.emulator->AddChangeCardNumbersHandler(
        [&](const BingoMath::ChangeCardNumbersArgs& a) { sets.push_back(a.CardNumberSetID); });
    EXPECT_EQ(once.Play(), Balls(1, 0, 30));
    EXPECT_FALSE(once.emulator->IsEmulator());
    EXPECT_EQ(sets, std::vector<int32_t>{-1});
    EXPECT_EQ(files.StoredIndex(), 1) << "the index stays at the last entry";
    const std::vector<int32_t> random = once.Play();
    EXPECT_EQ(random.size(), 30u);
    EXPECT_NE(random, Balls(0, 0, 30));
    EXPECT_NE(random, Balls(1, 0, 30));
}

// A recorded play's extra balls: the second is a wild offer that draws nothing, the third is
// free, and a card named for a battle triggers it with its recorded levels whatever its patterns.
TEST(HalvaneReplay, ExtraBallsWildOffersFreeBallsAndBattlesComeFromTheFile) {
    ReplayFiles files;
    files.Write(DataFile(1, true));
    Replay r(files);
    Core::IMathBase& math = *r.math;
    math.GetSpinResult();
    auto& spin = math.SpinResult();
    const auto triggers = spin.ary_TriggerBonusCardIDs();
    EXPECT_NE(std::find(triggers.begin(), triggers.end(), 2), triggers.end());
    ASSERT_EQ(r.emulator->BonusDataSet().count(2), 1u);
    const auto& levels = r.emulator->BonusDataSet().at(2);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].DrawLotSettingID, 2);
    EXPECT_EQ(levels[0].Socres, (std::vector<int32_t>{10, 20}));
    EXPECT_TRUE(levels[0].IsLevelUp);
    EXPECT_EQ(math.GetRemainBall(), Balls(0, 30, 10));

    EXPECT_FALSE(math.PickExtraBall());
    EXPECT_EQ(math.NextExtraBallNumber(), Balls(0, 30, 1)[0]);
    math.CalculateExtraBallResult();
    const std::vector<int32_t> before = spin.vec_iDealingBall;
    EXPECT_TRUE(math.PickExtraBall()) << "the second extra ball is a wild offer";
    EXPECT_EQ(spin.vec_iDealingBall, before) << "a wild offer draws nothing";
    spin.HasWild = true;
    spin.WildBallNumber = Balls(0, 31, 1)[0];
    math.CalculateExtraBallResult();
    EXPECT_EQ(spin.ExtraBallState, NextExtralType::FreeBall) << "the third extra ball is free";
}

TEST(HalvaneReplay, AfterTenExtraBallsTheNextCountsAsFree) {
    ReplayFiles files;
    json data = DataFile(1, true);
    data["WildBallSet"][0]["WildBalls"] = std::vector<bool>(10, false);
    data["FreeBallSet"][0]["FreeBalls"] = std::vector<bool>(10, false);
    files.Write(data);
    Replay r(files);
    Core::IMathBase& math = *r.math;
    math.GetSpinResult();
    for (int32_t n = 0; n < 10; ++n) {
        ASSERT_FALSE(math.PickExtraBall());
        math.SpinResult().HasWild = false;
        math.CalculateExtraBallResult();
        if (n < 9) {
            EXPECT_NE(math.SpinResult().ExtraBallState, NextExtralType::FreeBall) << n;
        }
    }
    EXPECT_EQ(math.SpinResult().ExtraBallState, NextExtralType::FreeBall);
}

// Which math the factory makes, and the files it refuses.
// A replaying math finds its deal's best number its own way; the extra balls after it still
// offer the best number all cards give, in recorded plays and in the random ones after them.
TEST(HalvaneReplay, TheBestNumberAfterEveryBallIsTheOneAllCardsGive) {
    ReplayFiles files;
    files.Write(DataFile(3, false));
    Replay replay(files);
    ASSERT_NE(replay.emulator, nullptr);
    halvanetest::PlayCheckingTheBestNumber(*replay.emulator, 400);
}

TEST(HalvaneReplay, TheFactoryReplaysOnlyAnEmulatorBuildsWholeFiles) {
    ReplayFiles files;
    Rng::SeededRng rng(3);
    RandomAlgorithm::DynamicDistributionWeighting rtp(90);
    const auto make = [&](MathVersion v) {
        return Core::MathObjectFactory::CreateFor(v, files.machine, rng, rtp, files.root);
    };
    EXPECT_EQ(dynamic_cast<Core::IEmulatorMath*>(make(MathVersion::Emulator).get()), nullptr) << "no files";
    files.Write(DataFile(1, true));
    EXPECT_EQ(dynamic_cast<Core::IEmulatorMath*>(make(MathVersion::Release).get()), nullptr);
    EXPECT_NE(dynamic_cast<Core::IEmulatorMath*>(make(MathVersion::Emulator).get()), nullptr);

    std::ofstream(files.Folder() / "EmulatorData.json") << "{ not json";
    EXPECT_THROW(make(MathVersion::Emulator), std::runtime_error);
    json twice = DataFile(1, true);
    twice["NormalBallSet"].push_back(twice["NormalBallSet"][0]);
    files.Write(twice);
    EXPECT_THROW(make(MathVersion::Emulator), std::invalid_argument);
    files.Write(DataFile(1, true, 7));
    auto outOfRange = make(MathVersion::Emulator);
    outOfRange->GetChangeCardInfo();
    outOfRange->SpinResult().ary_PickCards.fill(true);
    EXPECT_THROW(outOfRange->GetSpinResult(), std::out_of_range);
}
