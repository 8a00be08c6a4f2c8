/*
 * Writes one recorded game to replay files, has the factory build an emulator math from them, and
 * checks that play follows the recording ball by ball. Each test fetches the cards, picks those in
 * play, then deals. The first also alternates PickExtraBall with CalculateExtraBallResult and
 * reads the outcome from the one SpinResult the math keeps updating. Fixed seeds make every run
 * identical.
 */
#include "bingo/common/math/SeededRng.h"
#include "bingo/common/tests/ReplayFiles.h"
#include "bingo/tovenar/math/EmulatorMathObject.h"
#include "bingo/tovenar/math/MathObjectFactory.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <numeric>
#include <vector>

using namespace MathDLL_QLV002;
using BingoMath::MathDefine;
using nlohmann::json;

namespace {

// Keeps copies of what it wrote, so a test can compare the math's output with them. The 4 is the
// number the tests pass to CreateFor to find these files.
struct Replay {
    bingotest::ReplayFiles files{"tovenarreplay", 4};
    std::vector<uint32_t> cards;
    std::vector<int32_t> dealt, extra;

    // One recorded game with the given multipliers: a dealer's card set, thirty of its used
    // numbers dealt and the next twelve as extra balls, the second of them wild, the first free.
    explicit Replay(const std::vector<uint32_t>& multipliers) {
        BingoMath::SeededRng rng(8);
        RandomAlgorithm::DuplicateWithAddtionalAlgorithm dealer(rng);
        cards = dealer.ShuffleCardNumbers();
        // The set has 60 used numbers, twelve per column, so positions 0 to 41 exist and the dealt
        // and extra balls never overlap.
        const auto& used = dealer.GameUsedBalls();
        dealt.assign(used.begin(), used.begin() + 30);
        extra.assign(used.begin() + 30, used.begin() + 42);
        // Flag i belongs to extra ball i.
        std::vector<bool> wild(12, false), free(12, false);
        wild[1] = true;
        free[0] = true;
        // The single EmulatorDatas entry picks its sets by ID, so each ID here must match the one
        // inside its set, such as 3 for the extra balls.
        files.Write(json{{"IsLoop", false},
                         {"EmulatorDatas", json::array({{{"CardNumberSetID", 1},
                                                         {"NormalBallSetID", 2},
                                                         {"ExtraBallSetID", 3},
                                                         {"WildBallSetID", 4},
                                                         {"FreeBallSetID", 5},
                                                         {"MultiplierSetID", 6}}})},
                         {"CardNumberSet", json::array({{{"CardNumberID", 1}, {"CardNumbers", cards}}})},
                         {"NormalBallSet", json::array({{{"NormalBallSetID", 2}, {"NormalBalls", dealt}}})},
                         {"ExtraBallSet", json::array({{{"ExtraBallSetID", 3}, {"ExtraBalls", extra}}})},
                         {"WildBallSet", json::array({{{"WildBallSetID", 4}, {"WildBalls", wild}}})},
                         {"FreeBallSet", json::array({{{"FreeBallSetID", 5}, {"FreeBalls", free}}})},
                         {"BonusDataSet", json::array()},
                         {"MultiplierSet", json::array({{{"MultiplierSetID", 6}, {"Multipliers", multipliers}}})}});
    }
};

// Flags the first n of the twenty cards as in play; n must not exceed 20, or the fill runs past
// the vector.
std::vector<bool> FirstCards(size_t n) {
    std::vector<bool> picks(20, false);
    std::fill_n(picks.begin(), n, true);
    return picks;
}

}  // namespace

// An emulator build replays the recorded game: its cards, dealt balls, multipliers, extra balls
// in order with their wild and free flags; once the game is played the script is done and the
// math plays at random.
TEST(TovenarReplay, PlaysTheRecordedGameAndThenAtRandom) {
    // These add up to 175, within the 200 limit, so the replay keeps them. Slot i goes with extra
    // ball i.
    const std::vector<uint32_t> multipliers{25, 0, 50, 0, 0, 0, 0, 0, 0, 0, 0, 100};
    Replay replay(multipliers);
    BingoMath::SeededRng rng(1);
    auto math = Core::MathObjectFactory::CreateFor(MathDefine::MathVersion::Emulator, 4, rng, 90, 1, 100, 200,
                                                   replay.files.root);
    auto* emulator = dynamic_cast<Core::EmulatorMathObject*>(math.get());
    ASSERT_NE(emulator, nullptr);
    EXPECT_EQ(math->GetChangeCardInfo(), replay.cards);
    auto& r = math->SpinResult();
    r.SetPickCard(FirstCards(4));
    math->GetSpinResult();
    EXPECT_EQ(r.vec_iDealingBall, replay.dealt);
    EXPECT_TRUE(std::equal(multipliers.begin(), multipliers.end(), math->ary_uiMultiplier().begin()));
    EXPECT_EQ(math->GetRemainBall(), replay.extra);

    ASSERT_FALSE(math->PickExtraBall());
    EXPECT_EQ(math->NextExtraBallNumber(), replay.extra[0]);
    math->CalculateExtraBallResult();
    EXPECT_EQ(r.uiMultiPay, 25u);
    EXPECT_EQ(r.ExtraBallState, BingoMath::NextExtralType::FreeBall) << "the first ball's free flag";
    ASSERT_TRUE(math->PickExtraBall()) << "the second ball is recorded wild";
    EXPECT_EQ(emulator->iPossibleNum(), replay.extra[1]);
    // Choosing extra[5] instead of the recorded extra[1] shows that the wild scores the chosen
    // number. Slot 1 is 0, so the multiplier stays at 25.
    r.HasWild = true;
    r.WildBallNumber = replay.extra[5];
    math->CalculateExtraBallResult();
    r.HasWild = false;
    EXPECT_EQ(r.vec_iDealingBall.back(), replay.extra[5]);
    EXPECT_EQ(r.uiMultiPay, 25u);

    math->GameEnd();
    EXPECT_FALSE(emulator->IsEmulator());
    EXPECT_EQ(replay.files.StoredIndex(), 0);
    math->GetSpinResult();
    EXPECT_EQ(r.vec_iDealingBall.size(), 30u);
    // Thirty undealt used numbers plus two from outside the used set, where the replay's pool held
    // just its twelve.
    EXPECT_EQ(math->GetRemainBall().size(), 32u) << "a random deal's pool";
}

// 100 + 100 + 25 = 225 exceeds 200, and every slot then reads 0 instead of being cut down to fit.
TEST(TovenarReplay, MultipliersPastTwoHundredAreDroppedAndNoFilesMeanTheLiveMath) {
    Replay replay({100, 100, 25, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    BingoMath::SeededRng rng(1);
    auto math = Core::MathObjectFactory::CreateFor(MathDefine::MathVersion::Emulator, 4, rng, 90, 1, 100, 200,
                                                   replay.files.root);
    math->GetChangeCardInfo();
    math->SpinResult().SetPickCard(FirstCards(1));
    math->GetSpinResult();
    const auto& slots = math->ary_uiMultiplier();
    EXPECT_EQ(std::accumulate(slots.begin(), slots.end(), 0u), 0u);

    // The recording was written for 4, so 5 finds none.
    auto live = Core::MathObjectFactory::CreateFor(MathDefine::MathVersion::Emulator, 5, rng, 90, 1, 100, 200,
                                                   replay.files.root);
    EXPECT_EQ(dynamic_cast<Core::EmulatorMathObject*>(live.get()), nullptr);
    // The check above would also pass on a null pointer; this one proves a math was really
    // created.
    EXPECT_NE(dynamic_cast<Core::MathBaseObject*>(live.get()), nullptr);
}
