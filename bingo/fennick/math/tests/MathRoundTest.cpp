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

// The record's multipliers reach the restore state through its setter, which takes the first ten
// of those given; a restored round, ended or in play, takes them from there.
TEST(FennickMathRound, ARestoredRoundTakesTheFirstTenMultipliersOfItsRecord) {
    BingoMath::udcGameInfo state(15);
    state.SetMultiplier({25, 50, 75});
    EXPECT_EQ(state.ary_uiMultiplier, (std::vector<uint32_t>{25, 50, 75, 0, 0, 0, 0, 0, 0, 0}));
    const std::vector<uint32_t> twelve{5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60};
    state.SetMultiplier(twelve);
    EXPECT_EQ(state.ary_uiMultiplier, std::vector<uint32_t>(twelve.begin(), twelve.begin() + 10));

    SeededMath m(15);
    m.math.GetSpinResult();
    ASSERT_FALSE(m.Take());
    BingoMath::udcGameInfo info = RecordOf(m.math);
    info.SetMultiplier(twelve);
    for (const auto game : {BingoMath::GameNowState::GamePlaying, BingoMath::GameNowState::GameEnd}) {
        info.GameState = game;
        SeededMath fresh(99);
        fresh.math.SpinResult() = m.math.SpinResult();
        ASSERT_TRUE(fresh.math.RecoverData(info)) << static_cast<int>(game);
        EXPECT_EQ(fresh.math.ary_uiMultiplier(), state.ary_uiMultiplier) << static_cast<int>(game);
    }
}

TEST(FennickMathRound, TheFactoryBuildsTheLiveMath) {
    MathDLL_QLV007::Rng::SeededRng rng(1);
    auto math = MathDLL_QLV007::Core::MathObjectFactory::Create(1, rng, 90, 1, 20, 30);
    EXPECT_NE(dynamic_cast<MathBaseObject*>(math.get()), nullptr);
    EXPECT_EQ(math->GetChangeCardInfo().size(), 180u);
    EXPECT_EQ(math->iCurrentAddDeadBallToListCount(), 0);
}

// The seeded figures of a run of rounds with every offered extra ball taken: a change that makes
// the math faster must not move them.
TEST(FennickMathRound, SeededRoundsKeepTheirFigures) {
    SeededMath m(31);
    SpinResultData& r = m.math.SpinResult();
    int64_t won = 0, charged = 0, balls = 0, wild = 0, free = 0;
    uint64_t dealt = 0;
    for (int32_t round = 0; round < 3000; ++round) {
        m.math.GetSpinResult();
        for (int32_t ball : r.vec_iDealingBall) dealt = dealt * 31 + static_cast<uint64_t>(ball);
        for (int32_t n = 0; n < 10 && r.HasExtraBall; ++n) {
            if (r.ExtraBallState == BingoMath::NextExtralType::FreeBall)
                ++free;
            else
                charged += r.uiExtraballCredit;
            wild += m.Take() ? 1 : 0;
            ++balls;
        }
        for (const auto& card : r.ary_clsCardResult)
            won += static_cast<int64_t>(card.uiWon) + card.ary_uiExtraWon[0] + card.ary_uiExtraWon[1];
        m.math.GameEnd();
    }
    EXPECT_EQ(won, 16083100);
    EXPECT_EQ(charged, 17485300);
    EXPECT_EQ(balls, 19527);
    EXPECT_EQ(wild, 766);
    EXPECT_EQ(free, 1217);
    EXPECT_EQ(dealt, 894928636510956305u);
}

namespace {
// The round restored from its record into a fresh math (which scores every step afresh) has the
// same card figures, ball figures and best number as the math that played it ball by ball.
void ExpectSameAsRestored(MathBaseObject& math, const char* where) {
    SCOPED_TRACE(where);
    BingoMath::udcGameInfo info = RecordOf(math);
    SeededMath fresh(99);
    fresh.math.SpinResult() = math.SpinResult();
    ASSERT_TRUE(fresh.math.RecoverData(info));
    for (size_t k = 0; k < 4; ++k) {
        const auto& played = math.vec_cCards()[k];
        const auto& scored = fresh.math.vec_cCards()[k];
        EXPECT_EQ(played.iTotalWon(), scored.iTotalWon()) << k;
        EXPECT_EQ(played.iTotalPossible(), scored.iTotalPossible()) << k;
        EXPECT_EQ(played.ary_iCellGain(), scored.ary_iCellGain()) << k;
        EXPECT_EQ(played.ary_iBallPossibles(), scored.ary_iBallPossibles()) << k;
        EXPECT_EQ(played.vec_iPossiblePatternID(), scored.vec_iPossiblePatternID()) << k;
    }
    EXPECT_EQ(math.ary_iAllPossible(), fresh.math.ary_iAllPossible());
    EXPECT_EQ(math.iTotalPossibleIncludeCover(), fresh.math.iTotalPossibleIncludeCover());
    EXPECT_EQ(math.SpinResult().PossibleCandidate, fresh.math.SpinResult().PossibleCandidate);
    EXPECT_EQ(math.SpinResult().PossibleCardID, fresh.math.SpinResult().PossibleCardID);
}

// The card results, the offer and the rate price read every card in play as it now stands, the
// cards an extra ball left as they were as well as those it scored again.
void ExpectOfferAndPriceOfTheCards(MathBaseObject& math) {
    SCOPED_TRACE("the offer and the price");
    const SpinResultData& r = math.SpinResult();
    int64_t sum = 0;
    bool offered = false;
    for (size_t k = 0; k < 4; ++k) {
        const auto& card = math.vec_cCards()[k];
        EXPECT_EQ(r.ary_clsCardResult[k].uiWon, static_cast<uint32_t>(card.iTotalWon())) << k;
        EXPECT_EQ(r.ary_clsCardResult[k].m_uiPossible, static_cast<uint32_t>(card.iTotalPossible())) << k;
        sum += card.iTotalPossible();
        offered = offered || static_cast<uint32_t>(card.iTotalPossible()) >= r.Bet * 8u * 100u;
    }
    EXPECT_EQ(r.HasExtraBall, offered);
    // With nothing possible the manager prices the ball; else the total over the rate and the
    // balls left, rounded up to whole credits.
    const int64_t divisor = 90 * (31 - int64_t{math.iExtraBallCount()});
    if (sum != 0) {
        EXPECT_EQ(r.uiExtraballCredit, static_cast<uint32_t>((sum + divisor - 1) / divisor) * 100);
    }
}

// Takes every extra ball offered (up to ten, the tenth unpriced), checking each step against the
// restored round; the number of balls taken.
int32_t TakeCheckingEach(SeededMath& m) {
    SpinResultData& r = m.math.SpinResult();
    int32_t taken = 0;
    for (; taken < 10 && r.HasExtraBall && !::testing::Test::HasFailure(); ++taken) {
        m.Take();
        ExpectSameAsRestored(m.math, "after an extra ball");
        ExpectOfferAndPriceOfTheCards(m.math);
    }
    return taken;
}
}  // namespace

// An extra ball rescores only the cards it marks and moves the ball figures by their gains; every
// step must read as the whole round scored afresh.
TEST(FennickMathRound, AnExtraBallChangesOnlyTheCardsItMarks) {
    SeededMath m(41);
    int32_t taken = 0;
    for (int32_t round = 0; round < 60 && !HasFailure(); ++round) {
        m.math.GetSpinResult();
        taken += TakeCheckingEach(m);
        m.math.GameEnd();
    }
    EXPECT_GT(taken, 100);
}

// A restored round whose card holds a number twice (no fresh deal gives one) has no single cell
// per number: its extra balls take the whole best-number search, to the same figures.
TEST(FennickMathRound, ACardHoldingANumberTwiceTakesTheWholeSearch) {
    SeededMath m(43);
    m.math.GetSpinResult();
    BingoMath::udcGameInfo info = RecordOf(m.math);
    // Card 0's last cell takes the number of its first: a number in another column, held twice.
    info.ary_iCardNumbers[14] = info.ary_iCardNumbers[0];
    info.GameState = BingoMath::GameNowState::GameEnd;
    ASSERT_TRUE(m.math.RecoverData(info));
    ASSERT_TRUE(m.math.vec_cCards()[0].RepeatsNumbers());
    int32_t taken = 0;
    for (int32_t round = 0; round < 40 && !HasFailure(); ++round) {
        m.math.GetSpinResult();
        taken += TakeCheckingEach(m);
        m.math.GameEnd();
    }
    EXPECT_GT(taken, 50);
}
