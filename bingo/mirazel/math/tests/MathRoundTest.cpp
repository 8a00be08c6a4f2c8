// Mirazel's math through whole rounds on a seeded source: the deal, the price of the next extra
// ball, extra and wild balls up to the tenth, the forced wild and a restored round.
#include "bingo/host/MissionSystem.h"
#include "bingo/mirazel/math/BzRng.h"
#include "bingo/mirazel/math/MathBaseObject.h"
#include "bingo/mirazel/math/MathObjectFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

using namespace MathDLL_QLV009;

namespace {

// Members initialise in declaration order, so the seeded source and the weighting must stand above
// the math whose constructor takes them. A test drives it as Pick, GetSpinResult for the deal,
// then Extra up to ten times; the picks stay set for further deals.
struct Table {
    Rng::SeededRng rng;
    RandomAlgorithm::DynamicDistributionWeighting rtp{90};
    MathBaseObject math;

    // The low and high arguments bound the forced-wild threshold, with high itself left out: 20
    // and 30 give thresholds of 20 to 29.
    explicit Table(uint64_t seed, double extraRtp = 90, int32_t low = 20, int32_t high = 30)
        : rng(seed), math(rng, rtp, extraRtp, 0, low, high) {
        math.GetChangeCardInfo();
    }
    // Fills the first slots of the twenty, so the picked cards are always slots 0 to cards - 1,
    // which the checks below rely on when they loop by count. The count must lie in 0..20, as the
    // index into picks is unchecked.
    void Pick(int32_t cards, uint32_t bet) {
        auto& r = math.SpinResult();
        r.Bet = bet;
        r.CardAmount = cards;
        std::vector<bool> picks(20, false);
        for (int32_t i = 0; i < cards; ++i) picks[static_cast<size_t>(i)] = true;
        r.SetPickCard(picks);
    }
    // Draws the next extra ball, placing a wild one on the best number: whether it was wild.
    bool Extra() {
        auto& r = math.SpinResult();
        // PickExtraBall settles whether the ball is wild, but a wild's number is still the
        // caller's to give. The two fields set below must therefore be in place before
        // CalculateExtraBallResult scores the ball.
        const bool wild = math.PickExtraBall();
        if (wild) {
            const std::vector<int32_t> pool = math.GetRemainBall();
            // A forced wild can come when no number gains anything and the candidate is -1. The
            // first ball of the pool then stands in, so the wild still lands on a number not yet
            // dealt.
            r.WildBallNumber = r.PossibleCandidate > 0 ? r.PossibleCandidate : pool.front();
            r.HasWild = true;
        }
        math.CalculateExtraBallResult();
        // Cleared after scoring, so that the flag does not carry over into the next draw.
        r.HasWild = false;
        return wild;
    }
};

// The price the cards' shares make: the ceiling of their sum times the bet, in hundredths.
uint32_t PriceOf(MathBaseObject& math) {
    // The shares are summed and multiplied by the bet before a single rounding up; rounding each
    // card would charge more. One card at 111 thousandths and bet 1 gives (111 + 999) / 1000 = 1
    // credit, so 100; at bet 10 it gives (1110 + 999) / 1000 = 2, so 200. A sum of zero stays
    // zero.
    const auto& r = math.SpinResult();
    int64_t thousandths = 0;
    for (int32_t i = 0; i < 20; ++i)
        if (r.ary_PickCards[static_cast<size_t>(i)])
            thousandths += math.vec_cCards()[static_cast<size_t>(i)].CreditThousandths();
    return static_cast<uint32_t>((thousandths * r.Bet + 999) / 1000 * 100);
}

// Holds every picked card to a card of the same numbers scored afresh from all the balls drawn
// and priced over the pool as it stands, and the card results, the round's possible total and the
// price to those scores: the quick steps after an extra ball score only the cards a ball changed.
// Returns the picked cards that hold a full card.
int32_t ExpectFreshScores(MathBaseObject& math, int32_t cards, const std::string& where) {
    const auto& r = math.SpinResult();
    // The fresh cards hold a pointer to this copy and read the bet through it when scoring and
    // pricing, so it has to outlive them.
    uint32_t bet = r.Bet;
    // The same 90 that Table gives its own cards. A case's extra-ball return is no input to a
    // card, so a round played at 95 is still compared with cards weighted at 90.
    RandomAlgorithm::DynamicDistributionWeighting rtp{90};
    const int32_t count = math.iExtraBallCount();
    int32_t possible = 0, full = 0;
    for (int32_t i = 0; i < cards; ++i) {
        const auto& card = math.vec_cCards()[static_cast<size_t>(i)];
        Data::PatternBingoCard fresh(&bet, rtp);
        fresh.Init();
        std::vector<uint32_t> numbers(card.ary_iCardNumber().begin(), card.ary_iCardNumber().end());
        fresh.SetCardNumber(numbers.data(), numbers.size());
        fresh.MarkNumbers(r.vec_iDealingBall);
        // The smallest patterns have five cells, so a card with fewer than four marks can neither
        // win one nor stand one ball away. Below kMarksToScore the fresh card keeps the zeros of
        // its cleared state, and the round's card must show the same.
        if (fresh.iMatchCount() >= MathBaseObject::kMarksToScore) fresh.CheckAllPattern(count);
        const std::string at = where + " card " + std::to_string(i);
        EXPECT_EQ(card.CalculateCode(), fresh.CalculateCode()) << at;
        EXPECT_EQ(card.iTotalWon(), fresh.iTotalWon()) << at;
        EXPECT_EQ(card.iTotalPossible(), fresh.iTotalPossible()) << at;
        EXPECT_EQ(card.iTotalPossibleDeductedCover(), fresh.iTotalPossibleDeductedCover()) << at;
        EXPECT_EQ(card.ary_iBallPossibles(), fresh.ary_iBallPossibles()) << at;
        EXPECT_EQ(card.ary_iCellPossible(), fresh.ary_iCellPossible()) << at;
        EXPECT_EQ(card.vec_iWonPatternID(), fresh.vec_iWonPatternID()) << at;
        EXPECT_EQ(card.vec_iPossiblePatternID(), fresh.vec_iPossiblePatternID()) << at;
        EXPECT_EQ(card.vec_iPossiblePatternPos(), fresh.vec_iPossiblePatternPos()) << at;
        // After the tenth ball there is no next ball to price, so the shares are compared through
        // the ninth.
        if (count <= 9) {
            // The pool count is part of the divisor, so a card the last ball did not touch still
            // needs a new price. A net possible of 300 over 30 balls at 90 is 300 / 2700 = 0.111,
            // and over 29 balls 300 / 2610 = 0.115.
            fresh.CalculateExtraBallCredit(math.Pool().iRemainExtraBallPoolCount());
            EXPECT_EQ(card.CreditThousandths(), fresh.CreditThousandths()) << at;
            EXPECT_EQ(card.iExtraBallCredit(), fresh.iExtraBallCredit()) << at;
        }
        const auto& result = r.ary_clsCardResult[static_cast<size_t>(i)];
        // The result's credit reads its own card's, as it stands now.
        if (count <= 9) {
            EXPECT_EQ(result.dExtraBallCredit.Value(), fresh.dExtraBallCredit()) << at;
        }
        EXPECT_EQ(result.m_iID, i) << at;
        EXPECT_EQ(result.uiWon, static_cast<uint32_t>(fresh.iTotalWon())) << at;
        EXPECT_EQ(result.m_uiPossible, static_cast<uint32_t>(fresh.iTotalPossible())) << at;
        // The multiplier is in hundredths and the division drops the remainder: a win of 300 at
        // 150 pays 450 extra. The product is taken in 64 bits so that it cannot wrap before the
        // division.
        EXPECT_EQ(result.ary_uiExtraWon[0], static_cast<uint32_t>(uint64_t{result.uiWon} * r.uiMultiPay / 100)) << at;
        possible += fresh.iTotalPossible();
        // Id 16 is the pattern of all fifteen cells. HasWon adds one per card, which makes the sum
        // comparable with the number of missions raised.
        full += fresh.HasWon(16);
    }
    EXPECT_EQ(math.iTotalPossible(), possible) << where;
    if (count <= 9) {
        EXPECT_EQ(r.uiExtraballCredit, PriceOf(math)) << where;
    }
    return full;
}

// The picks, bets and extra-ball returns the step tests play: one card, four, four at a higher
// bet and return, and twenty.
struct StepCase {
    int32_t cards;
    uint32_t bet;
    double extraRtp;
};
constexpr StepCase kStepCases[] = {{1, 1, 90}, {4, 1, 90}, {4, 3, 95}, {20, 2, 90}};

}  // namespace

// After the deal and every extra ball the picked cards, their results, the possible total and the
// price are those a scoring afresh gives, and every picked card holding a full card raises the
// bingo mission once a step; a restored round with multipliers pays each card its share.
TEST(MirazelMath, EveryStepLeavesTheScoresAFreshScoringGives) {
    int32_t bingos = 0;
    const Tormelis::MissionSystem::Event::Handler handler = [&bingos](BingoProtocol::GameType type) {
        if (type == BingoProtocol::GameType::Mirazel) ++bingos;
    };
    // The handler refers to the local counter, so it must be removed before this test returns. An
    // ASSERT that failed between Add and Remove would leave the event holding a dead reference;
    // the checks in this stretch are EXPECTs, which carry on.
    Tormelis::MissionSystem::_bingo().Add(handler);
    int32_t fullSteps = 0;
    for (const StepCase c : kStepCases) {
        // Both four-card cases share seed 704 and differ in bet and extra-ball return.
        Table t(700 + static_cast<uint64_t>(c.cards), c.extraRtp);
        t.Pick(c.cards, c.bet);
        for (int32_t round = 0; round < 120; ++round) {
            const std::string where = std::to_string(c.cards) + " cards round " + std::to_string(round);
            bingos = 0;
            t.math.GetSpinResult();
            ExpectFreshScores(t.math, c.cards, where + " deal");
            for (int32_t k = 1; k <= 10; ++k) {
                // Reset before each ball, because a card already full raises the mission again at
                // the next step and the deal can raise it too.
                bingos = 0;
                t.Extra();
                // Copied before the check below, since scoring the fresh cards raises the same
                // mission and would add to the counter.
                const int32_t raised = bingos;
                const int32_t full = ExpectFreshScores(t.math, c.cards, where + " ball " + std::to_string(k));
                EXPECT_EQ(raised, full) << where << " ball " << k;
                fullSteps += full > 0;
            }
        }
    }
    Tormelis::MissionSystem::_bingo().Remove(handler);
    // Without a single full card the comparison above would hold as zero against zero and prove
    // nothing.
    EXPECT_GT(fullSteps, 0);

    // A restored round with multipliers: each extra ball adds its multiplier to every card's pay.
    Table played(31);
    played.Pick(4, 2);
    played.math.GetSpinResult();
    for (int32_t k = 0; k < 2; ++k) played.Extra();
    Data::udcGameInfo info(15);
    info.ary_iCardNumbers.assign(played.math.Dealer().CardNumbers().begin(), played.math.Dealer().CardNumbers().end());
    info.ary_uiSelectedBalls = played.math.uiSelectBall();
    info.ary_uiNoneSelectedBalls = played.math.uiNonSelectBall();
    info.SetDealingBalls(played.math.SpinResult().vec_iDealingBall);
    // Has to agree with the two extra balls drawn above, which leave 32 numbers in the dealt list.
    info.iExtraBallCount = 2;
    info.GameState = BingoMath::GameNowState::GamePlaying;
    info.m_ary_uiMultiplier = {0, 0, 150, 0, 0, 300, 300, 0, 50, 0};
    // Seeded differently from the played table, so the cards and balls cannot match by drawing the
    // same numbers; they have to come from the record.
    Table restored(32);
    restored.Pick(4, 2);
    // The dealt balls go into the spin result as well as into the record. The fresh cards are
    // marked from this list, so it must already hold the balls drawn before the restore.
    restored.math.SpinResult().vec_iDealingBall = played.math.SpinResult().vec_iDealingBall;
    ASSERT_TRUE(restored.math.RecoverData(info));
    for (int32_t k = 3; k <= 10; ++k) {
        restored.Extra();
        ExpectFreshScores(restored.math, 4, "restored ball " + std::to_string(k));
    }
    // Shows that a multiplier was reached; with none, the extra pay checked at each step would be
    // zero on both sides.
    EXPECT_GT(restored.math.SpinResult().uiMultiPay, 0u);
}

TEST(MirazelMath, ADealScoresThePickedCardsAndPricesTheNextBall) {
    struct Case {
        int32_t cards;
        uint32_t bet;
    };
    int32_t candidates = 0;
    for (const Case c : {Case{1, 1}, Case{4, 3}, Case{20, 2}}) {
        Table t(100 + static_cast<uint64_t>(c.cards));
        t.Pick(c.cards, c.bet);
        for (int32_t round = 0; round < 200; ++round) {
            t.math.GetSpinResult();
            const auto& r = t.math.SpinResult();
            ASSERT_EQ(r.vec_iDealingBall.size(), 30u);
            // The pool after a deal is not a fixed size: with two balls added it holds 32, and the
            // price divides by that larger count.
            EXPECT_EQ(t.math.GetRemainBall().size(),
                      30u + static_cast<size_t>(t.math.iCurrentAddDeadBallToListCount()));
            EXPECT_EQ(r.uiExtraballCredit, PriceOf(t.math));
            EXPECT_EQ(r.WildBallNumber, 0);
            int64_t possible = 0;
            bool lastOffers = false;
            for (int32_t i = 0; i < 20; ++i) {
                const auto& result = r.ary_clsCardResult[static_cast<size_t>(i)];
                // Slots beyond the picks must show nothing possible, even though a result object
                // exists for all twenty.
                if (i >= c.cards) {
                    EXPECT_EQ(result.m_uiPossible, 0u);
                    continue;
                }
                const auto& card = t.math.vec_cCards()[static_cast<size_t>(i)];
                EXPECT_EQ(result.uiWon, static_cast<uint32_t>(card.iTotalWon()));
                possible += card.iTotalPossible();
                // Overwritten at each picked card, so HasExtraBall is held to the last one and not
                // to the sum. Possible amounts are prize units times bet times 100, which makes
                // the threshold 8 units: at bet 3 two patterns of 3 give 1800, below 2400, while
                // one pattern of 8 reaches it.
                lastOffers = result.m_uiPossible >= c.bet * 800;
            }
            EXPECT_EQ(possible, t.math.iTotalPossible());
            EXPECT_EQ(r.HasExtraBall, lastOffers);
            // The candidate holds the largest summed gain, and no number below it holds as much.
            if (r.PossibleCandidate > 0) {
                ++candidates;
                int32_t gain = 0;
                // Gains are summed per number across the picked cards, with ball n at index n - 1.
                // A number worth little on several cards can thus beat one worth more on a single
                // card.
                std::array<int32_t, 90> all{};
                for (int32_t i = 0; i < c.cards; ++i)
                    for (size_t b = 0; b < 90; ++b)
                        all[b] += t.math.vec_cCards()[static_cast<size_t>(i)].ary_iBallPossibles()[b];
                gain = all[static_cast<size_t>(r.PossibleCandidate - 1)];
                EXPECT_EQ(gain, *std::max_element(all.begin(), all.end()));
                // std::find stops at the first equal gain, so this pins the tie rule: the lowest
                // number wins.
                EXPECT_EQ(std::find(all.begin(), all.end(), gain) - all.begin(), r.PossibleCandidate - 1);
                EXPECT_TRUE(t.math.vec_cCards()[static_cast<size_t>(r.PossibleCardID)].Holds(r.PossibleCandidate));
            } else {
                EXPECT_EQ(r.PossibleCardID, -1);
            }
        }
    }
    // Of 600 deals more than half must name a candidate, so the branch above is well exercised.
    EXPECT_GT(candidates, 300);
}

TEST(MirazelMath, OnePatternOfThreeOneBallAwayCostsOneCredit) {
    Table t(7);
    t.Pick(1, 1);
    for (int32_t round = 0; round < 20000; ++round) {
        t.math.GetSpinResult();
        const auto& card = t.math.vec_cCards()[0];
        // The smallest prize is 3, so a possible total of 300 at bet 1 can be nothing but a single
        // pattern of three. The pool must be exactly 30, as an added ball would change the divisor
        // and with it the figures below.
        if (card.iTotalPossible() != 300 || card.iTotalWon() != 0 || t.math.GetRemainBall().size() != 30) continue;
        const auto& r = t.math.SpinResult();
        EXPECT_EQ(card.dExtraBallCredit(), engine::Decimal::Parse("0.111"));
        // The unrounded price in hundredths: 0.111 credits at bet 1 is 11.1. Rounded up it costs
        // 100, and the 88.9 between the two is what dRemainMoney reports.
        EXPECT_DOUBLE_EQ(r.dExtraballCreditTrue(), 11.1);
        EXPECT_EQ(r.uiExtraballCredit, 100u);
        EXPECT_NEAR(t.math.dRemainMoney(), 88.9, 1e-9);
        return;
    }
    // Reached when the search runs through all its deals without a match, so that the test cannot
    // pass without having checked a price.
    FAIL() << "no seeded deal left one pattern of three one ball away";
}

TEST(MirazelMath, NoPickedCardMeansNothingScoredAndNoPrice) {
    Table t(8);
    t.Pick(0, 1);
    t.math.GetSpinResult();
    const auto& r = t.math.SpinResult();
    EXPECT_EQ(t.math.iTotalPossible(), 0);
    // Rounding up leaves zero at zero, so an empty round costs nothing, although a single card
    // with nothing possible reports one whole credit of its own.
    EXPECT_EQ(r.uiExtraballCredit, 0u);
    EXPECT_EQ(r.PossibleCandidate, -1);
    EXPECT_FALSE(r.HasExtraBall);
}

TEST(MirazelMath, TenExtraBallsAtMostThenNothingIsPriced) {
    Table t(9);
    t.Pick(4, 1);
    for (int32_t round = 0; round < 30; ++round) {
        t.math.GetSpinResult();
        std::set<int32_t> seen(t.math.SpinResult().vec_iDealingBall.begin(),
                               t.math.SpinResult().vec_iDealingBall.end());
        for (int32_t k = 1; k <= 10; ++k) {
            const size_t before = t.math.GetRemainBall().size();
            t.Extra();
            const auto& r = t.math.SpinResult();
            ASSERT_EQ(r.vec_iDealingBall.size(), static_cast<size_t>(30 + k));
            // The newest ball is the last in the list, whether drawn or placed as a wild. The set
            // starts with the thirty dealt, so insert fails on a repeat of any earlier ball.
            EXPECT_TRUE(seen.insert(r.vec_iDealingBall.back()).second) << "a ball dealt twice";
            // The pool need not shrink with each ball, but one step may enlarge it by no more than
            // one.
            EXPECT_LE(t.math.GetRemainBall().size(), before + 1);
            if (k < 10) {
                EXPECT_EQ(r.uiExtraballCredit, PriceOf(t.math));
            }
        }
        const auto& r = t.math.SpinResult();
        EXPECT_EQ(t.math.iExtraBallCount(), 10);
        // The price is zero after the tenth ball whatever the cards still hold, which is why the
        // loop compares it with their shares up to the ninth.
        EXPECT_EQ(r.uiExtraballCredit, 0u);
        EXPECT_EQ(r.ExtraBallState, BingoMath::NextExtralType::Normal);
        EXPECT_LE(t.math.iCurrentAddDeadBallToListCount(), 2);
        // An eleventh evaluation leaves a cleared result.
        t.math.CalculateExtraBallResult();
        EXPECT_EQ(t.math.SpinResult().uiExtraballCredit, 0u);
    }
}

// After every extra ball the best number and its card are those a search afresh over the cards'
// gains finds, whether the step searched again or kept its answer (no card scored again).
TEST(MirazelMath, EveryExtraBallNamesTheBestNumberAndCardOfTheCardsGainsNow) {
    int32_t named = 0;
    for (const StepCase c : kStepCases) {
        Table t(300 + static_cast<uint64_t>(c.cards), c.extraRtp);
        t.Pick(c.cards, c.bet);
        for (int32_t round = 0; round < 150; ++round) {
            t.math.GetSpinResult();
            for (int32_t k = 1; k <= 10; ++k) {
                t.Extra();
                const auto& r = t.math.SpinResult();
                std::array<int32_t, 90> all{};
                for (int32_t i = 0; i < c.cards; ++i)
                    for (size_t b = 0; b < 90; ++b)
                        all[b] += t.math.vec_cCards()[static_cast<size_t>(i)].ary_iBallPossibles()[b];
                // max_element returns the first of equal maxima, so a tie goes to the lowest
                // number, as in the deal.
                const auto top = std::max_element(all.begin(), all.end());
                if (*top <= 0) {
                    EXPECT_EQ(r.PossibleCandidate, -1) << "round " << round << " ball " << k;
                    EXPECT_EQ(r.PossibleCardID, -1) << "round " << round << " ball " << k;
                    continue;
                }
                const auto best = static_cast<int32_t>(top - all.begin()) + 1;
                int32_t card = -1, most = 0;
                for (int32_t i = 0; i < c.cards; ++i) {
                    const int32_t gain =
                        t.math.vec_cCards()[static_cast<size_t>(i)].ary_iBallPossibles()[static_cast<size_t>(best - 1)];
                    // The strict comparison keeps the lowest slot on a tie: gains of 3, 8 and 8
                    // name card 1.
                    if (gain > most) most = gain, card = i;
                }
                EXPECT_EQ(r.PossibleCandidate, best) << "round " << round << " ball " << k;
                EXPECT_EQ(r.PossibleCardID, card) << "round " << round << " ball " << k;
                ++named;
            }
        }
    }
    // Four cases of 150 rounds with ten balls make 6000 steps; a third of them must name a number
    // for the comparison to mean much.
    EXPECT_GT(named, 2000);
}

TEST(MirazelMath, AtTheNormalReturnAWildComesOnlyOnTheCandidateAndLeavesThePool) {
    Table t(10);
    t.Pick(4, 1);
    int32_t wilds = 0;
    for (int32_t round = 0; round < 400; ++round) {
        t.math.GetSpinResult();
        for (int32_t k = 0; k < 10; ++k) {
            // Candidate, pool and next number are read before the pick, to be compared with the
            // state right after it. The wild is placed by hand here because Extra would already
            // have scored the ball by the time it returns.
            const int32_t candidate = t.math.PossibleCandidateSlot();
            const std::vector<int32_t> pool = t.math.GetRemainBall();
            const int32_t last = t.math.NextExtraBallNumber();
            if (t.math.PickExtraBall()) {
                ++wilds;
                EXPECT_GT(candidate, 0) << "a wild without a candidate";
                EXPECT_EQ(t.math.GetRemainBall(), pool);
                // A wild does not use up the ordinary ball that was due; that one stays next in
                // line.
                EXPECT_EQ(t.math.NextExtraBallNumber(), last);
                auto& r = t.math.SpinResult();
                r.WildBallNumber = candidate;
                r.HasWild = true;
            }
            t.math.CalculateExtraBallResult();
            t.math.SpinResult().HasWild = false;
        }
    }
    EXPECT_GT(wilds, 0);
}

TEST(MirazelMath, AboveTheNormalReturnAWildIsForcedAfterTwentyToTwentyNineOrdinaryDraws) {
    Table t(11, 95, 20, 30);
    t.Pick(4, 1);
    // Kept outside the round loop on purpose: a round has ten extra balls, so a run of twenty or
    // more ordinary draws has to carry over from deal to deal.
    int32_t run = 0, wilds = 0;
    for (int32_t round = 0; round < 300; ++round) {
        t.math.GetSpinResult();
        for (int32_t k = 0; k < 10; ++k) {
            // Read before the draw, so that the draw is judged by the threshold in force when it
            // was made.
            const int32_t threshold = t.math.iHowManyBallGetWild();
            EXPECT_GE(threshold, 20);
            EXPECT_LE(threshold, 29);
            if (t.Extra()) {
                ++wilds;
                EXPECT_LE(run, threshold);
                run = 0;
            } else {
                ++run;
                EXPECT_LE(run, 29) << "no wild after " << run << " ordinary draws";
            }
        }
    }
    // At the slowest, 29 ordinary draws and then a wild make one wild in 30 draws, so 3000 draws
    // give at least 100. The bound of 90 leaves some room.
    EXPECT_GT(wilds, 90);
}

TEST(MirazelMath, AnEmptyWildRangeIsRefused) {
    Rng::SeededRng rng(12);
    const RandomAlgorithm::DynamicDistributionWeighting w(90);
    // The upper bound is left out of the range, so 25 to 25 holds no threshold to draw.
    EXPECT_THROW(MathBaseObject(rng, w, 90, 0, 25, 25), std::invalid_argument);
    EXPECT_THROW(Core::MathObjectFactory::Create(1, rng, w, 90, 0, 7, 7), std::invalid_argument);
    // (0, 0) draws nothing and is taken, as the host's default range.
    EXPECT_NO_THROW(MathBaseObject(rng, w, 90, 0, 0, 0));
    MathBaseObject math(rng, w, 90, 0, 20, 30);
    // Unlike the constructor, the setter does not throw on an empty range; it ignores the call and
    // the earlier bounds stay.
    math.SetWildRange(15, 15);
    EXPECT_EQ(math.LowerWild(), 20);
    EXPECT_EQ(math.HigherWild(), 30);
    math.SetWildRange(10, 14);
    EXPECT_EQ(math.LowerWild(), 10);
    EXPECT_EQ(math.HigherWild(), 14);
}

TEST(MirazelMath, ARestoredRoundGoesOnWithTheSameCardsAndPool) {
    Table played(13);
    played.Pick(4, 2);
    played.math.GetSpinResult();
    for (int32_t k = 0; k < 3; ++k) played.Extra();
    // A reference into the played table, which draws nothing more, so the list it shows stays that
    // of the recorded round.
    const auto& p = played.math.SpinResult();
    Data::udcGameInfo info(15);
    info.ary_iCardNumbers.assign(played.math.Dealer().CardNumbers().begin(), played.math.Dealer().CardNumbers().end());
    info.ary_uiSelectedBalls = played.math.uiSelectBall();
    info.ary_uiNoneSelectedBalls = played.math.uiNonSelectBall();
    info.SetDealingBalls(p.vec_iDealingBall);
    info.iExtraBallCount = 3;
    info.GameState = BingoMath::GameNowState::GamePlaying;

    Table restored(99);
    restored.Pick(4, 2);
    restored.math.SpinResult().vec_iDealingBall = p.vec_iDealingBall;
    ASSERT_TRUE(restored.math.RecoverData(info));
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(restored.math.vec_cCards()[static_cast<size_t>(i)].ary_iCardNumber(),
                  played.math.vec_cCards()[static_cast<size_t>(i)].ary_iCardNumber());
        EXPECT_EQ(restored.math.vec_cCards()[static_cast<size_t>(i)].iTotalWon(),
                  played.math.vec_cCards()[static_cast<size_t>(i)].iTotalWon());
    }
    EXPECT_EQ(restored.math.iExtraBallCount(), 3);
    EXPECT_EQ(restored.math.SpinResult().vec_iDealingBall, p.vec_iDealingBall);
    // The expected pool is the selected balls less those already dealt, in their selected order.
    // The vectors are compared whole, so a restore that reordered the pool would fail too.
    std::vector<int32_t> pool = restored.math.GetRemainBall(), expected;
    for (uint32_t b : played.math.uiSelectBall())
        if (std::find(p.vec_iDealingBall.begin(), p.vec_iDealingBall.end(), static_cast<int32_t>(b)) ==
            p.vec_iDealingBall.end())
            expected.push_back(static_cast<int32_t>(b));
    EXPECT_EQ(pool, expected);
    restored.Extra();
    // Thirty dealt, three played before the restore and one after it.
    EXPECT_EQ(restored.math.SpinResult().vec_iDealingBall.size(), 34u);

    // The server writes every card's result around the restore; the next deal on fewer cards
    // clears those of the cards it leaves out, as after any round.
    Table next(13);
    next.Pick(4, 2);
    // Puts values in all twenty results that no deal on one card would leave in the unpicked
    // slots, so a result the next deal fails to clear shows up.
    for (auto& result : next.math.SpinResult().ary_clsCardResult) {
        result.m_iID = 7;
        result.m_uiPossible = 1600;
    }
    next.math.SpinResult().vec_iDealingBall = p.vec_iDealingBall;
    ASSERT_TRUE(next.math.RecoverData(info));
    next.Pick(1, 2);
    next.math.GetSpinResult();
    for (size_t i = 1; i < 20; ++i) {
        EXPECT_EQ(next.math.SpinResult().ary_clsCardResult[i].m_iID, 0) << i;
        EXPECT_EQ(next.math.SpinResult().ary_clsCardResult[i].m_uiPossible, 0u) << i;
    }

    // A record missing its balls, or of an unknown stage, is not taken.
    Data::udcGameInfo broken = info;
    broken.ary_uiNoneSelectedBalls.resize(10);
    // RecoverData reports a bad record by returning false, without throwing, so its caller has to
    // look at the result.
    EXPECT_FALSE(restored.math.RecoverData(broken));
    broken = info;
    broken.GameState = static_cast<BingoMath::GameNowState>(7);
    EXPECT_FALSE(restored.math.RecoverData(broken));
}
