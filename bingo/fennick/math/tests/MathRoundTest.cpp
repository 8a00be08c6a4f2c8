// Whole rounds of Fennick's live math on a seeded source: plays, extra and wild balls counted
// across rounds, and a recorded game restored.

#include "bingo/fennick/math/BzRng.h"
#include "bingo/fennick/math/MathBaseObject.h"
#include "bingo/fennick/math/MathObjectFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

using MathDLL_QLV007::MathBaseObject;
using MathDLL_QLV007::SpinResultData;

namespace {

struct SeededMath {
    MathDLL_QLV007::Rng::SeededRng rng;
    MathBaseObject math;
    explicit SeededMath(uint64_t seed, int32_t low = 20, int32_t high = 30, int32_t cards = 4, uint32_t bet = 1)
        : rng(seed), math(rng, 90, 1, low, high) {
        math.GetChangeCardInfo();
        SpinResultData& r = math.SpinResult();
        r.CardAmount = cards;
        r.Bet = bet;
        r.ary_PickCards.fill(false);
        std::fill_n(r.ary_PickCards.begin(), cards, true);
    }
    // Takes one extra ball (a wild ball placed on the first number left); true when it was wild.
    bool Take() {
        SpinResultData& r = math.SpinResult();
        const bool wild = math.PickExtraBall();
        r.HasWild = wild;
        if (wild) r.WildBallNumber = math.GetRemainBall().front();
        math.CalculateExtraBallResult();
        r.HasWild = false;
        return wild;
    }
};

}  // namespace

TEST(FennickMathRound, APlayScoresThePickedCardsAndOffersOnTheirPossible) {
    SeededMath m(7, 20, 30, 3, 2);
    int32_t offered = 0, none = 0;
    for (int32_t play = 0; play < 300; ++play) {
        m.math.GetSpinResult();
        const SpinResultData& r = m.math.SpinResult();
        ASSERT_EQ(r.vec_iDealingBall.size(), 30u);
        ASSERT_EQ(m.math.GetRemainBall().size(), 30u);
        bool eightBets = false, anyPossible = false;
        for (int32_t i = 0; i < 12; ++i) {
            const auto& result = r.ary_clsCardResult[static_cast<size_t>(i)];
            const auto& card = m.math.vec_cCards()[static_cast<size_t>(i)];
            if (i >= 3) {
                ASSERT_EQ(card.iMatchCount(), 0) << "a card out of play was marked";
                continue;
            }
            ASSERT_EQ(result.uiWon, static_cast<uint32_t>(card.iTotalWon()));
            eightBets = eightBets || result.m_uiPossible >= 2 * 800;
            anyPossible = anyPossible || result.m_uiPossible > 0;
        }
        ASSERT_EQ(r.HasExtraBall, eightBets);
        if (r.HasExtraBall) ++offered;
        if (!anyPossible) {
            ++none;
            EXPECT_EQ(r.PossibleCandidate, -1);
            EXPECT_EQ(r.PossibleCardID, -1);
            EXPECT_EQ(r.uiExtraballCredit, 0u);
        } else {
            EXPECT_EQ(r.uiExtraballCredit % 100, 0u);
            EXPECT_GT(r.uiExtraballCredit, 0u);
            EXPECT_GE(r.PossibleCandidate, 1);
        }
        m.math.GameEnd();
    }
    EXPECT_GT(offered, 0);
    EXPECT_GT(none, 0);
}

TEST(FennickMathRound, AWildBallComesEveryTwentyToTwentyNinePlainBallsAcrossRounds) {
    SeededMath m(11);
    std::vector<int32_t> runs;
    int32_t plain = 0, expected = m.math.HowManyBallGetWild();
    EXPECT_GE(expected, 20);
    EXPECT_LE(expected, 29);
    for (int32_t round = 0; round < 60 && runs.size() < 4; ++round) {
        m.math.GetSpinResult();
        for (int32_t ball = 0; ball < 10; ++ball) {
            if (m.Take()) {
                EXPECT_EQ(plain, expected);
                runs.push_back(plain);
                plain = 0;
                expected = m.math.HowManyBallGetWild();
            } else {
                ++plain;
            }
        }
        m.math.GameEnd();
    }
    ASSERT_EQ(runs.size(), 4u);
    for (int32_t run : runs) EXPECT_TRUE(run >= 20 && run <= 29) << run;
}

TEST(FennickMathRound, TheWildRangeAppliesFromTheNextDraw) {
    SeededMath m(12);
    const int32_t drawn = m.math.HowManyBallGetWild();
    m.math.SetWildRange(2, 4);
    EXPECT_EQ(m.math.HowManyBallGetWild(), drawn);
    // With an upper bound below 1 every extra ball is wild.
    SeededMath all(13, 0, 0);
    all.math.GetSpinResult();
    EXPECT_TRUE(all.math.PickExtraBall());
    EXPECT_TRUE(all.math.PickExtraBall());
}

TEST(FennickMathRound, PlainBallsComeFromThePoolAndTheRemainIsACopy) {
    SeededMath m(14);
    m.math.GetSpinResult();
    std::vector<int32_t> pool = m.math.GetRemainBall();
    pool.clear();
    EXPECT_EQ(m.math.GetRemainBall().size(), 30u);
    const std::vector<int32_t> before = m.math.GetRemainBall();
    ASSERT_FALSE(m.Take());
    const int32_t ball = m.math.NextExtraBallNumber();
    EXPECT_NE(std::find(before.begin(), before.end(), ball), before.end());
    EXPECT_EQ(m.math.GetRemainBall().size(), 29u);
    EXPECT_EQ(m.math.SpinResult().vec_iDealingBall.back(), ball);
    EXPECT_EQ(m.math.iExtraBallCount(), 1);
}

namespace {
// The restore state of the round the math is in.
BingoMath::udcGameInfo RecordOf(MathBaseObject& math) {
    BingoMath::udcGameInfo info(15);
    info.ary_uiSelectedBalls = math.uiSelectBall();
    info.ary_uiNoneSelectedBalls = math.uiNonSelectBall();
    const auto& cards = math.vec_cCards();
    info.ary_iCardNumbers.clear();
    for (const auto& card : cards)
        for (int32_t n : card.ary_iCardNumber()) info.ary_iCardNumbers.push_back(static_cast<uint32_t>(n));
    info.SetDealingBalls(math.SpinResult().vec_iDealingBall);
    info.iExtraBallCount = math.iExtraBallCount();
    return info;
}
}  // namespace

TEST(FennickMathRound, ARecordedGameIsReplayedBallByBallAndMustScoreWhatItSays) {
    SeededMath m(15);
    m.math.GetSpinResult();
    ASSERT_FALSE(m.Take());
    ASSERT_FALSE(m.Take());
    const BingoMath::udcGameInfo info = RecordOf(m.math);
    const SpinResultData recorded = m.math.SpinResult();
    ASSERT_EQ(recorded.vec_iDealingBall.size(), 32u);

    auto restore = [&](const SpinResultData& play) {
        auto fresh = std::make_unique<SeededMath>(99);
        fresh->math.SpinResult() = play;
        const bool ok = fresh->math.RecoverData(info);
        return std::make_pair(ok, std::move(fresh));
    };
    auto [ok, fresh] = restore(recorded);
    ASSERT_TRUE(ok);
    EXPECT_EQ(fresh->math.SpinResult().vec_iDealingBall, recorded.vec_iDealingBall);
    EXPECT_EQ(fresh->math.iExtraBallCount(), 2);
    EXPECT_EQ(fresh->math.GetRemainBall().size(), 28u);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(fresh->math.vec_cCards()[static_cast<size_t>(i)].iTotalPossible(),
                  m.math.vec_cCards()[static_cast<size_t>(i)].iTotalPossible());

    // A record whose results the balls do not score is refused.
    SpinResultData altered = recorded;
    altered.ary_clsCardResult[1].uiWon += 100;
    EXPECT_FALSE(restore(altered).first);

    // Missing card numbers are refused; an ended game gets only its cards back.
    BingoMath::udcGameInfo noCards = info;
    noCards.ary_iCardNumbers.clear();
    EXPECT_FALSE(fresh->math.RecoverData(noCards));
    BingoMath::udcGameInfo ended = info;
    ended.GameState = BingoMath::GameNowState::GameEnd;
    SeededMath other(16);
    other.math.GetSpinResult();
    const std::vector<int32_t> dealt = other.math.vec_iNormalBalls();
    EXPECT_TRUE(other.math.RecoverData(ended));
    EXPECT_EQ(other.math.vec_iNormalBalls(), dealt);
    EXPECT_EQ(other.math.iExtraBallCount(), 0);
}

TEST(FennickMathRound, TheFactoryBuildsTheLiveMath) {
    MathDLL_QLV007::Rng::SeededRng rng(1);
    auto math = MathDLL_QLV007::Core::MathObjectFactory::Create(1, rng, 90, 1, 20, 30);
    EXPECT_NE(dynamic_cast<MathBaseObject*>(math.get()), nullptr);
    EXPECT_EQ(math->GetChangeCardInfo().size(), 180u);
    EXPECT_EQ(math->iCurrentAddDeadBallToListCount(), 0);
}
