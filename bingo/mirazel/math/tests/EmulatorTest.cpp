// Mirazel's replaying math on files in a fresh folder: each round plays its recorded cards, balls,
// wild and free flags and bonus numbers; the cards change between plays when the records say so;
// at the end it loops or plays live on fresh cards; broken records are refused or play nothing.
#include "bingo/common/tests/ReplayFiles.h"
#include "bingo/mirazel/math/BzRng.h"
#include "bingo/mirazel/math/DynamicDistributionWeighting.h"
#include "bingo/mirazel/math/EmulatorMathObject.h"
#include "bingo/mirazel/math/MathObjectFactory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace MathDLL_QLV009;
using nlohmann::json;
using MathVersion = BingoMath::MathDefine::MathVersion;

namespace {

// Card set s: card c's column j holds 18j + (3c + s) mod 18 + 1 .. + 3.
std::vector<uint32_t> Cards(int32_t s) {
    std::vector<uint32_t> numbers;
    for (int32_t card = 0; card < 20; ++card)
        for (int32_t cell = 0; cell < 15; ++cell)
            numbers.push_back(static_cast<uint32_t>(18 * (cell / 3) + (3 * card + s) % 18 + cell % 3 + 1));
    return numbers;
}

// Play p deals 30 numbers from 1 + p on; its ten extra balls are the next ten.
std::vector<int32_t> Balls(int32_t play, int32_t from, int32_t count) {
    std::vector<int32_t> balls;
    for (int32_t i = from; i < from + count; ++i) balls.push_back((play + i) % 90 + 1);
    return balls;
}

// `plays` entries; play p uses card set p % sets; the second extra ball is wild and the third
// free; play 0 brings bonus numbers to card 2.
json DataFile(int32_t plays, bool loop, int32_t sets = 1) {
    json entries = json::array(), normal = json::array(), extra = json::array(), cards = json::array();
    for (int32_t p = 0; p < plays; ++p) {
        json entry{{"CardNumberSetID", p % sets}, {"NormalBallSetID", p}, {"ExtraBallSetID", p},
                   {"WildBallSetID", 0},          {"FreeBallSetID", 0},   {"BonusDataSetIDs", json::object()}};
        if (p == 0) entry["BonusDataSetIDs"] = {{"2", 9}};
        entries.push_back(entry);
        normal.push_back({{"NormalBallSetID", p}, {"NormalBalls", Balls(p, 0, 30)}});
        extra.push_back({{"ExtraBallSetID", p}, {"ExtraBalls", Balls(p, 30, 10)}});
    }
    for (int32_t s = 0; s < sets; ++s) cards.push_back({{"CardNumberID", s}, {"CardNumbers", Cards(s)}});
    std::vector<bool> wild(10, false), free(10, false);
    wild[1] = true;
    free[2] = true;
    return {{"IsLoop", loop},
            {"EmulatorDatas", entries},
            {"CardNumberSet", cards},
            {"NormalBallSet", normal},
            {"ExtraBallSet", extra},
            {"WildBallSet", {{{"WildBallSetID", 0}, {"WildBalls", wild}}}},
            {"FreeBallSet", {{{"FreeBallSetID", 0}, {"FreeBalls", free}}}},
            {"BonusDataSet", {{{"BonusDataSetID", 9}, {"BonusDatas", {4, 5, 6}}}}},
            {"MultiplierSet", {{{"MultiplierSetID", 0}, {"Multipliers", std::vector<uint32_t>(10, 0)}}}}};
}

struct Replay {
    bingotest::ReplayFiles files{"mirazel-replay", 5};
    Rng::SeededRng rng{7};
    RandomAlgorithm::DynamicDistributionWeighting rtp{90};
    std::unique_ptr<Core::IMathBase> math;

    void Open(MathVersion version = MathVersion::Emulator) {
        math = Core::MathObjectFactory::CreateFor(version, 5, rng, rtp, 90, 0, 20, 30, files.root);
    }
    Core::EmulatorMathObject* Emulator() { return dynamic_cast<Core::EmulatorMathObject*>(math.get()); }
    void Pick() {
        auto& r = math->SpinResult();
        r.Bet = 1;
        r.CardAmount = 20;
        r.SetPickCard(std::vector<bool>(20, true));
    }
};

}  // namespace

TEST(MirazelReplay, ARoundPlaysItsRecordedCardsBallsWildAndFreeFlagsAndBonusNumbers) {
    Replay t;
    t.files.Write(DataFile(2, true));
    t.Open();
    ASSERT_NE(t.Emulator(), nullptr);
    EXPECT_EQ(t.math->GetChangeCardInfo(), Cards(0));
    t.Pick();
    t.math->GetSpinResult();
    auto& r = t.math->SpinResult();
    EXPECT_EQ(r.vec_iDealingBall, Balls(0, 0, 30));
    EXPECT_EQ(t.math->GetRemainBall(), Balls(0, 30, 10));
    EXPECT_EQ(r.ary_TriggerBonusCardIDs(), std::vector<int32_t>{2});
    EXPECT_EQ(t.Emulator()->BonusDataSet().at(2), (std::vector<int32_t>{4, 5, 6}));
    // The first extra ball is the recorded one, the second a wild offer that deals nothing.
    ASSERT_FALSE(t.math->PickExtraBall());
    EXPECT_EQ(t.math->NextExtraBallNumber(), Balls(0, 30, 1)[0]);
    t.math->CalculateExtraBallResult();
    EXPECT_EQ(r.ExtraBallState, BingoMath::NextExtralType::Normal);
    ASSERT_TRUE(t.math->PickExtraBall());
    EXPECT_EQ(r.vec_iDealingBall.size(), 31u);
    r.WildBallNumber = 88;
    r.HasWild = true;
    t.math->CalculateExtraBallResult();
    r.HasWild = false;
    EXPECT_EQ(r.vec_iDealingBall.back(), 88);
    // The third is free.
    ASSERT_FALSE(t.math->PickExtraBall());
    t.math->CalculateExtraBallResult();
    EXPECT_EQ(r.ExtraBallState, BingoMath::NextExtralType::FreeBall);
    t.math->GameEnd();
    EXPECT_EQ(t.Emulator()->CurrentDataIndex(), 1);
    EXPECT_EQ(t.files.StoredIndex(), 1);
    t.math->GetSpinResult();
    EXPECT_EQ(r.vec_iDealingBall, Balls(1, 0, 30));
    t.math->GameEnd();
    EXPECT_EQ(t.Emulator()->CurrentDataIndex(), 0) << "a looping replay starts again";
}

TEST(MirazelReplay, CardsChangeWhenTheNextPlaySaysAndTheEndOfARecordPlaysLive) {
    Replay t;
    t.files.Write(DataFile(3, false, 2));
    t.Open();
    std::vector<int32_t> announced;
    std::vector<std::vector<uint32_t>> cards;
    t.Emulator()->AddChangeCardNumbersHandler([&](const BingoMath::ChangeCardNumbersArgs& a) {
        announced.push_back(a.CardNumberSetID);
        cards.push_back(a.CardNumbers);
    });
    t.math->GetChangeCardInfo();
    t.Pick();
    for (int32_t play = 0; play < 3; ++play) {
        t.math->GetSpinResult();
        t.math->GameEnd();
    }
    ASSERT_GE(announced.size(), 3u);
    EXPECT_EQ(announced[0], 1);
    EXPECT_EQ(cards[0], Cards(1));
    EXPECT_EQ(announced[1], 0);
    EXPECT_EQ(announced.back(), -1) << "the end of the records deals live cards";
    EXPECT_FALSE(t.Emulator()->IsEmulator());
    EXPECT_EQ(t.Emulator()->CurrentDataIndex(), 2);
    // From now on the rounds are live: thirty balls of the fresh card set's usable balls.
    t.math->GetSpinResult();
    EXPECT_EQ(t.math->SpinResult().vec_iDealingBall.size(), 30u);
}

TEST(MirazelReplay, MissingFilesPlayLiveAndBrokenOnesAreRefused) {
    Replay t;
    t.Open();
    EXPECT_EQ(t.Emulator(), nullptr);
    t.files.Write(DataFile(1, true));
    t.Open(MathVersion::Release);
    EXPECT_EQ(t.Emulator(), nullptr);
    json twice = DataFile(1, true);
    twice["NormalBallSet"].push_back(twice["NormalBallSet"][0]);
    t.files.Write(twice);
    EXPECT_THROW(t.Open(), std::invalid_argument);
    // A file without its lists is no replay file.
    t.files.Write(json::object());
    EXPECT_THROW(t.Open(), std::runtime_error);
    json noMultipliers = DataFile(1, true);
    noMultipliers.erase("MultiplierSet");
    t.files.Write(noMultipliers);
    EXPECT_THROW(t.Open(), std::runtime_error);
    // A card set whose last number is 0 leaves the cards as they were; a normal set ending in 0
    // deals nothing.
    json broken = DataFile(1, true);
    broken["CardNumberSet"][0]["CardNumbers"][299] = 0;
    broken["NormalBallSet"][0]["NormalBalls"][29] = 0;
    t.files.Write(broken);
    t.Open();
    EXPECT_EQ(t.math->GetChangeCardInfo(), std::vector<uint32_t>(300, 0));
    t.Pick();
    t.math->GetSpinResult();
    EXPECT_TRUE(t.math->SpinResult().vec_iDealingBall.empty());
}
