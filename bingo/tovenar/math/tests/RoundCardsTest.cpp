#include "bingo/common/math/SeededRng.h"
#include "bingo/tovenar/math/MathBaseObject.h"
#include "bingo/tovenar/math/tests/TovenarMathTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

using namespace MathDLL_QLV002;
using Core::MathBaseObject;

namespace {

// The math scoring an extra ball step by step (marking, card results, best number in turn), as
// a title copy writing its own card results does.
class StepByStepMath : public MathBaseObject {
public:
    using MathBaseObject::MathBaseObject;
    void StepByStep() { onePassScoring_ = false; }
};

// A seeded math on the given cards in play at bet 2, with the card set its first change of
// cards dealt, or that set with `repeat` applied (card `repeat` holding its cell 13's number on
// cell 14 too), given as a finished round's record.
struct FlatTable {
    BingoMath::SeededRng rng;
    StepByStepMath math;

    FlatTable(uint64_t seed, const std::vector<size_t>& inPlay, bool stepByStep, int32_t repeat = -1)
        : rng(seed), math(rng, 90, 1, 100, 200) {
        if (stepByStep) math.StepByStep();
        std::vector<uint32_t> cards = math.GetChangeCardInfo();
        if (repeat >= 0) {
            const auto first = static_cast<size_t>(15 * repeat);
            cards[first + 14] = cards[first + 13];
            Data::udcGameInfo info(12);
            info.ary_iCardNumbers = cards;
            info.ary_uiSelectedBalls = math.uiSelectBall();
            info.ary_uiNoneSelectedBalls = math.uiNonSelectBall();
            info.GameState = BingoMath::GameNowState::GameEnd;
            EXPECT_TRUE(math.RecoverData(info));
        }
        auto& r = math.SpinResult();
        r.Bet = 2;
        std::vector<bool> picks(20, false);
        for (size_t k : inPlay) picks[k] = true;
        r.CardAmount = static_cast<int32_t>(inPlay.size());
        r.SetPickCard(picks);
    }
};

// The card scored afresh from the balls drawn, ball by ball.
Data::PatternBingoCard ScoredAfresh(const Data::PatternBingoCard& card, const std::vector<int32_t>& drawn,
                                    int32_t extra, const uint32_t* bet) {
    Data::PatternBingoCard fresh(bet);
    std::vector<uint32_t> numbers(card.ary_iCardNumber().begin(), card.ary_iCardNumber().end());
    fresh.SetCardNumber(numbers.data(), numbers.size());
    for (int32_t n : drawn) fresh.MarkNumber(n);
    if (fresh.iMatchCount() > 3) fresh.CheckAllPattern(extra);
    return fresh;
}

// What the record and the cards in play say after a step, as text to compare.
std::string StepFigures(MathBaseObject& m, const std::vector<size_t>& inPlay) {
    auto& r = m.SpinResult();
    std::string s = std::to_string(r.PossibleCandidate) + "/" + std::to_string(r.PossibleCardID) + " price " +
                    std::to_string(r.uiExtraballCredit) + " offer " + std::to_string(r.HasExtraBall) + " state " +
                    std::to_string(static_cast<int>(r.ExtraBallState)) + " multi " + std::to_string(r.uiMultiPay) +
                    " exact " + std::to_string(r.dExtraballCreditTrue()) + " remain " +
                    std::to_string(m.dRemainMoney()) + " free";
    for (double pool : m.FreeBalls().PreparePools()) s += " " + std::to_string(pool);
    for (int32_t n : r.vec_iDealingBall) s += " " + std::to_string(n);
    for (size_t k : inPlay) {
        const auto& result = r.ary_clsCardResult[k];
        const auto& card = m.vec_cCards()[k];
        s += " | " + std::to_string(result.m_iID) + ":" + std::to_string(result.uiWon) + "," +
             std::to_string(result.m_uiPossible) + "," + std::to_string(result.ary_uiExtraWon[0]) + "," +
             std::to_string(result.ary_uiExtraWon[1]) + "," + std::to_string(static_cast<int>(result.m_iBingoType)) +
             "," + std::to_string(card.CreditThousandths()) + "," + std::to_string(card.iCode()) + "," +
             result.dExtraBallCredit.Value().ToString() + "," + std::to_string(card.iTotalWon()) + "," +
             std::to_string(card.iTotalPossible()) + "," + std::to_string(card.iExtraBallCredit());
        for (int32_t p : result.WonPatterns()) s += "w" + std::to_string(p);
        for (int32_t p : result.PossiblePatterns()) s += "p" + std::to_string(p);
        for (int32_t p : card.vec_iPossiblePatternPos()) s += "c" + std::to_string(p);
        for (int32_t gain : card.ary_iCellPossible()) s += "g" + std::to_string(gain);
    }
    return s;
}

// Plays `rounds` rounds, buying every extra ball offered up to the twelfth (a wild ball taking
// the best number), and calls check() after the deal and after each extra ball.
template <class Check>
void PlayBuyingAll(FlatTable& t, int32_t rounds, Check&& check) {
    auto& m = t.math;
    auto& r = m.SpinResult();
    for (int32_t i = 0; i < rounds; ++i) {
        m.GetSpinResult();
        check();
        for (int32_t bought = 0; r.HasExtraBall && bought < 12; ++bought) {
            tovenartest::TakeExtraBall(m);
            check();
        }
    }
}

}  // namespace

// An extra ball scored, written and searched in one pass over the flat look-up leaves the record
// and the cards as the step-by-step path does, for one card, four, and all twenty in play.
TEST(TovenarRoundCards, OnePassExtraBallsMatchTheStepByStepPath) {
    const std::vector<std::vector<size_t>> plays{
        {7}, {0, 1, 2, 3}, {1, 4, 9, 19}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}};
    for (const auto& inPlay : plays) {
        // The two play the same seeded rounds in turn, step for step.
        FlatTable a(12, inPlay, false), b(12, inPlay, true);
        int32_t steps = 0, last = 0;
        auto& ra = a.math.SpinResult();
        auto& rb = b.math.SpinResult();
        for (int32_t i = 0; i < 300; ++i) {
            a.math.GetSpinResult();
            b.math.GetSpinResult();
            ASSERT_EQ(StepFigures(a.math, inPlay), StepFigures(b.math, inPlay)) << "deal " << i;
            for (int32_t bought = 0; ra.HasExtraBall && bought < 12; ++bought, ++steps) {
                ra.HasWild = a.math.PickExtraBall();
                rb.HasWild = b.math.PickExtraBall();
                ASSERT_EQ(ra.HasWild, rb.HasWild);
                if (ra.HasWild) {
                    const std::vector<int32_t> pool = a.math.GetRemainBall();
                    ra.WildBallNumber = rb.WildBallNumber =
                        std::find(pool.begin(), pool.end(), ra.PossibleCandidate) != pool.end() ? ra.PossibleCandidate
                                                                                                : pool.front();
                }
                a.math.CalculateExtraBallResult();
                b.math.CalculateExtraBallResult();
                ra.HasWild = rb.HasWild = false;
                ASSERT_EQ(StepFigures(a.math, inPlay), StepFigures(b.math, inPlay))
                    << "round " << i << " ball " << bought;
                last += a.math.iExtraBallCount() == MathBaseObject::kExtraBalls;
            }
        }
        EXPECT_GT(steps, 300);
        // The last extra ball has a path of its own.
        EXPECT_GT(last, 20);
    }
}

// The offer after the deal and after each extra ball is the verdict of the highest card in play
// alone, on the one pass and step by step: a lower card able to offer opens nothing when the
// highest cannot.
TEST(TovenarRoundCards, TheOfferIsTheHighestCardInPlaysVerdictAlone) {
    const std::vector<std::vector<size_t>> plays{{3, 7}, {1, 4, 9, 19}};
    for (const auto& inPlay : plays)
        for (const bool stepByStep : {false, true}) {
            FlatTable t(23, inPlay, stepByStep);
            int32_t lowerOnly = 0, offered = 0, extra = 0;
            PlayBuyingAll(t, 400, [&] {
                const auto& r = t.math.SpinResult();
                const bool highest = t.math.CanBePlayExtraBall(static_cast<int32_t>(inPlay.back()));
                bool any = false;
                for (size_t k : inPlay) any |= t.math.CanBePlayExtraBall(static_cast<int32_t>(k));
                ASSERT_EQ(r.HasExtraBall, highest)
                    << inPlay.size() << stepByStep << " after " << t.math.iExtraBallCount();
                lowerOnly += any && !highest;
                offered += highest;
                extra += t.math.iExtraBallCount() > 0;
            });
            EXPECT_GT(lowerOnly, 10) << inPlay.size() << stepByStep;
            EXPECT_GT(offered, 10) << inPlay.size() << stepByStep;
            EXPECT_GT(extra, 100) << inPlay.size() << stepByStep;
        }
}

// A card holding a number on two cells (only a restored card set can give one) is marked and
// scored card by card, as are the other cards in play with it; either way each card in play
// scores as a card marked ball by ball from the balls drawn.
TEST(TovenarRoundCards, ARepeatedNumberFallsBackToMarkingCardByCard) {
    const std::vector<size_t> inPlay{0, 3, 5, 6};
    for (const int32_t repeat : {-1, 3}) {
        FlatTable t(21, inPlay, false, repeat);
        if (repeat >= 0) {
            const auto& numbers = t.math.vec_cCards()[static_cast<size_t>(repeat)].ary_iCardNumber();
            ASSERT_EQ(numbers[13], numbers[14]);
        }
        const uint32_t bet = 2;
        int32_t scored = 0, twelfth = 0;
        PlayBuyingAll(t, 300, [&] {
            const auto& r = t.math.SpinResult();
            const std::vector<int32_t> drawn(r.vec_iDealingBall.begin(), r.vec_iDealingBall.end());
            const int32_t extra = t.math.iExtraBallCount();
            for (size_t k : inPlay) {
                const auto& card = t.math.vec_cCards()[k];
                const Data::PatternBingoCard fresh = ScoredAfresh(card, drawn, extra, &bet);
                ASSERT_EQ(card.iCode(), fresh.iCode()) << k;
                if (fresh.iMatchCount() <= 3) continue;
                ++scored;
                ASSERT_EQ(card.iTotalWon(), fresh.iTotalWon()) << k;
                ASSERT_EQ(card.iTotalPossible(), fresh.iTotalPossible()) << k;
                ASSERT_EQ(card.CreditThousandths(), fresh.CreditThousandths()) << k;
                ASSERT_EQ(card.iExtraBallCredit(), fresh.iExtraBallCredit()) << k;
                ASSERT_EQ(card.ary_iCellPossible(), fresh.ary_iCellPossible()) << k;
                ASSERT_EQ(r.ary_clsCardResult[k].uiWon, static_cast<uint32_t>(fresh.iTotalWon())) << k;
                ASSERT_EQ(r.ary_clsCardResult[k].m_uiPossible, static_cast<uint32_t>(fresh.iTotalPossible())) << k;
                ASSERT_EQ(card.vec_iWonPatternID(), fresh.vec_iWonPatternID()) << k;
                ASSERT_EQ(card.vec_iPossiblePatternID(), fresh.vec_iPossiblePatternID()) << k;
                ASSERT_EQ(card.GainOn(card.ary_iCardNumber()[14]), fresh.GainOn(card.ary_iCardNumber()[14])) << k;
                twelfth += extra == 12;
            }
        });
        EXPECT_GT(scored, 1000) << repeat;
        // The balls from the twelfth on keep the wins of the cards they leave as they were.
        EXPECT_GT(twelfth, 100) << repeat;
    }
}

// The drawn list the math marks from holds the record's balls, dealt then extra, whether read at
// every step or only once a round's extra balls are in, on the one pass and step by step.
TEST(TovenarRoundCards, TheDrawnBallsAreTheRecordsAtEveryStep) {
    const std::vector<size_t> inPlay{1, 4, 9, 19};
    for (const bool stepByStep : {false, true})
        for (const bool everyStep : {false, true}) {
            FlatTable t(17, inPlay, stepByStep);
            const auto& r = t.math.SpinResult();
            const auto same = [&] {
                const std::span<const int32_t> drawn = t.math.vec_iNormalBalls();
                ASSERT_EQ(std::vector<int32_t>(drawn.begin(), drawn.end()), r.vec_iDealingBall)
                    << stepByStep << everyStep;
            };
            int32_t extra = 0;
            for (int32_t i = 0; i < 200; ++i) {
                t.math.GetSpinResult();
                if (everyStep) same();
                for (int32_t bought = 0; r.HasExtraBall && bought < 12; ++bought, ++extra) {
                    tovenartest::TakeExtraBall(t.math);
                    if (everyStep) same();
                }
                same();
            }
            EXPECT_GT(extra, 100);
        }
}

// After a recovery the server writes the restored round's card results over the math's; the next
// extra ball rewrites every card's, so each reads its credit from its card again.
TEST(TovenarRoundCards, TheBallAfterARecoveryRewritesTheServersCardResults) {
    const std::vector<size_t> inPlay{2, 5, 8, 11};
    FlatTable live(31, inPlay, false);
    auto& r = live.math.SpinResult();
    // A round with an offer, three extra balls in.
    do live.math.GetSpinResult();
    while (!r.HasExtraBall);
    for (int32_t i = 0; i < 3; ++i) {
        r.HasWild = live.math.PickExtraBall();
        if (r.HasWild) r.WildBallNumber = live.math.GetRemainBall().front();
        live.math.CalculateExtraBallResult();
        r.HasWild = false;
    }
    Data::udcGameInfo info(12);
    info.ary_iCardNumbers = live.math.Dealer().CardNumbers();
    info.ary_uiSelectedBalls = live.math.uiSelectBall();
    info.ary_uiNoneSelectedBalls = live.math.uiNonSelectBall();
    info.SetDealingBalls(r.vec_iDealingBall);
    info.iExtraBallCount = 3;
    info.m_ary_uiMultiplier.assign(live.math.ary_uiMultiplier().begin(), live.math.ary_uiMultiplier().end());
    info.GameState = BingoMath::GameNowState::GamePlaying;

    BingoMath::SeededRng otherRng(5);
    MathBaseObject restored(otherRng, 90, 1, 100, 200);
    restored.GetChangeCardInfo();
    auto& b = restored.SpinResult();
    b.Bet = r.Bet;
    b.SetPickCard(std::vector<bool>(r.ary_PickCards.begin(), r.ary_PickCards.end()));
    b.ary_clsCardResult = r.ary_clsCardResult;
    b.uiMultiPay = r.uiMultiPay;
    b.vec_iDealingBall = info.ary_iDealingBalls();
    ASSERT_TRUE(restored.RecoverData(info));
    // The server's own copy of each result: its credit a value, not its card's.
    for (size_t k : inPlay)
        b.ary_clsCardResult[k].dExtraBallCredit.Set(r.ary_clsCardResult[k].dExtraBallCredit.Value());
    for (int32_t i = 0; i < 4; ++i) {
        b.HasWild = restored.PickExtraBall();
        if (b.HasWild) b.WildBallNumber = restored.GetRemainBall().front();
        restored.CalculateExtraBallResult();
        b.HasWild = false;
        for (size_t k : inPlay)
            EXPECT_EQ(b.ary_clsCardResult[k].dExtraBallCredit.Value(), restored.vec_cCards()[k].dExtraBallCredit())
                << "ball " << i << " card " << k;
    }
}
