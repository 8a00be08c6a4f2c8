#include "bingo/halvane/math/BzRng.h"
#include "bingo/halvane/math/MathBaseObject.h"
#include "bingo/halvane/math/MathObjectFactory.h"
#include "bingo/halvane/math/tests/HalvaneMathTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace MathDLL_QLV005;

namespace {
struct Game {
    Rng::SeededRng rng;
    RandomAlgorithm::DynamicDistributionWeighting rtp;
    MathBaseObject math{rng, rtp};

    explicit Game(uint64_t seed, int32_t rate = 90, uint32_t bet = 1) : rng(seed), rtp(rate) {
        math.GetChangeCardInfo();
        math.SpinResult().Bet = bet;
        math.SpinResult().ary_PickCards.fill(true);
    }
    void TakeExtraBall() { halvanetest::TakeExtraBall(math); }
};

// What the game server keeps of a round in play: its cards, balls and extra balls so far.
BingoMath::udcGameInfo RecordOf(Game& g) {
    BingoMath::udcGameInfo info(15);
    info.GameState = GameNowState::GamePlaying;
    const auto& numbers = g.math.Dealer().CardNumbers();
    info.ary_iCardNumbers.assign(numbers.begin(), numbers.end());
    info.ary_uiSelectedBalls = g.math.uiSelectBall();
    info.SetDealingBalls(g.math.SpinResult().vec_iDealingBall);
    info.iExtraBallCount = g.math.iExtraBallCount();
    return info;
}
}  // namespace

TEST(HalvaneDeal, FourCardsShareTheSixtyNumbersAndEachPlayDealsThirty) {
    Game g(1);
    const auto& numbers = g.math.Dealer().CardNumbers();
    ASSERT_EQ(numbers.size(), 60u);
    EXPECT_EQ(std::set<uint32_t>(numbers.begin(), numbers.end()).size(), 60u);
    for (size_t card = 0; card < 4; ++card)
        for (size_t cell = 0; cell < 15; ++cell) {
            const uint32_t n = numbers[card * 15 + cell];
            EXPECT_EQ((n - 1) / 12, cell / 3) << "card " << card << " cell " << cell;
            if (cell % 3 != 0) {
                EXPECT_LT(numbers[card * 15 + cell - 1], n);
            }
        }
    for (int32_t play = 0; play < 20; ++play) {
        g.math.GetSpinResult();
        const auto& dealt = g.math.SpinResult().vec_iDealingBall;
        ASSERT_EQ(dealt.size(), 30u);
        std::vector<int32_t> all(dealt.begin(), dealt.end());
        const std::vector<int32_t> pool = g.math.GetRemainBall();
        all.insert(all.end(), pool.begin(), pool.end());
        EXPECT_EQ(std::set<int32_t>(all.begin(), all.end()).size(), 60u);
    }
}

// The pool the dealer's price reads after a deal, taken from the cells the deal left, is what the
// deal's extra balls give one by one: for shuffled cards, and for restored ones that repeat a
// number or hold one outside 1..60.
TEST(HalvaneDeal, ThePricesPoolIsTheDealsExtraBalls) {
    std::vector<uint32_t> repeated(60), outside(60);
    for (uint32_t n = 0; n < 60; ++n) repeated[n] = outside[n] = n + 1;
    repeated[16] = repeated[1];
    outside[7] = 0;
    outside[50] = 61;
    for (int32_t cards = 0; cards < 3; ++cards) {
        Rng::SeededRng rng(11);
        RandomAlgorithm::DynamicDistributionWeighting rtp(90);
        RandomAlgorithm::DistributionWeightingWithCreditCalculateAlgorithm dealer(rng, rtp);
        Core::MaintainRateExtraBallCreditCalculator balls(rng, 90);
        bool repeats = false;
        for (int32_t play = 0; play < 400; ++play) {
            const std::string at = "cards " + std::to_string(cards) + " play " + std::to_string(play);
            if (play % 100 == 0) {
                BingoMath::udcGameInfo info(15);
                info.ary_iCardNumbers = cards == 1 ? repeated : outside;
                if (cards == 0)
                    dealer.ShuffleCardNumbers();
                else
                    dealer.RecoverData(info);
            }
            dealer.ShuffleBalls();
            balls.SetExtraBalls(dealer.DealtExtraBalls());
            ASSERT_EQ(dealer.Calculator().PoolNumbers(), balls.PoolNumbers()) << at;
            ASSERT_EQ(dealer.Calculator().Repeats(), balls.Repeats()) << at;
            repeats = repeats || balls.Repeats();
        }
        EXPECT_EQ(repeats, cards == 1);
    }
}

TEST(HalvaneDeal, EveryRateSetWeighsToTheBaseAndOthersPlayAsNinety) {
    for (int32_t rate : {88, 90, 92, 94}) {
        RandomAlgorithm::DynamicDistributionWeighting rtp(rate);
        EXPECT_EQ(rtp.iGameRTP(), rate);
        Rng::SeededRng rng(1);
        EXPECT_NO_THROW(BingoMath::DistributionWeightingAlgorithm(rng, rtp));
    }
    RandomAlgorithm::DynamicDistributionWeighting odd(91);
    EXPECT_EQ(odd.iGameRTP(), 90);
    EXPECT_EQ(odd.iRTPSetNumber(), 1);
    Rng::SeededRng rng(1);
    BingoMath::DistributionWeightingAlgorithm dealer(rng, odd);
    // The last row's range is the base alone, which a draw below the base never reaches.
    EXPECT_EQ(dealer.RowOf(2000000), 103);
    EXPECT_EQ(dealer.RowOf(1999999), 102);
    EXPECT_EQ(dealer.RowOf(1), 0);
}

TEST(HalvaneRound, TenExtraBallsAreTakenAndPricedThenNothingMore) {
    Game g(5);
    for (int32_t games = 0; games < 50; ++games) {
        g.math.GetSpinResult();
        for (int32_t n = 1; n <= 10; ++n) {
            g.TakeExtraBall();
            EXPECT_EQ(g.math.SpinResult().vec_iDealingBall.size(), static_cast<size_t>(30 + n));
            EXPECT_EQ(g.math.GetRemainBall().size(), static_cast<size_t>(30 - n));
        }
        // After the tenth, the cards still score their wins but nothing is priced.
        EXPECT_EQ(g.math.SpinResult().uiExtraballCredit, 0u);
        for (const auto& card : g.math.vec_cCards()) EXPECT_EQ(card.iTotalPossible(), 0);
        g.math.CalculateExtraBallResult();
        for (const auto& result : g.math.SpinResult().ary_clsCardResult) EXPECT_EQ(result.m_uiPossible, 0u);
        EXPECT_EQ(g.math.SpinResult().uiExtraballCredit, 0u);
    }
}

TEST(HalvaneRound, ThePriceIsChargedInWholeCreditsPerBetAndTheRestFeedsFreeBalls) {
    Game g(9, 90, 3);
    int32_t priced = 0;
    for (int32_t games = 0; games < 200; ++games) {
        g.math.GetSpinResult();
        const auto& r = g.math.SpinResult();
        if (r.uiExtraballCredit == 0) continue;
        ++priced;
        EXPECT_EQ(r.uiExtraballCredit % 300, 0u);
        const double exact = r.dExtraballCreditTrue();
        EXPECT_LE(exact, r.uiExtraballCredit);
        EXPECT_GT(exact, static_cast<double>(r.uiExtraballCredit) - 300);
        EXPECT_NEAR(g.math.dRemainMoney(), r.uiExtraballCredit - exact, 1e-6);
    }
    EXPECT_GT(priced, 100);
}

TEST(HalvaneRound, OnlyTheCardsInPlayAreScoredAndOfferTheBestBall) {
    Game g(13);
    g.math.SpinResult().ary_PickCards = {false, true, false, true};
    for (int32_t games = 0; games < 100; ++games) {
        g.math.GetSpinResult();
        const auto& r = g.math.SpinResult();
        EXPECT_TRUE(r.PossibleCardID == -1 || r.PossibleCardID == 1 || r.PossibleCardID == 3) << r.PossibleCardID;
        for (int32_t id : r.m_vec_TriggerBonusCardIDs) EXPECT_TRUE(id == 1 || id == 3);
        EXPECT_EQ(g.math.vec_cCards()[0].iMatchCount(), 0);
        EXPECT_EQ(g.math.vec_cCards()[2].iMatchCount(), 0);
    }
}

TEST(HalvaneRound, ARestartRebuildsTheCardsAndThePoolFromTheRecord) {
    for (uint64_t seed : {21u, 22u, 23u}) {
        Game before(seed);
        before.math.GetSpinResult();
        for (int32_t n = 0; n < 3; ++n) before.TakeExtraBall();
        const BingoMath::udcGameInfo info = RecordOf(before);

        Game after(seed + 100);
        after.math.SpinResult().vec_iDealingBall = before.math.SpinResult().vec_iDealingBall;
        ASSERT_TRUE(after.math.RecoverData(info));
        EXPECT_EQ(after.math.iExtraBallCount(), 3);
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(after.math.vec_cCards()[k].iTotalWon(), before.math.vec_cCards()[k].iTotalWon());
            EXPECT_EQ(after.math.vec_cCards()[k].iTotalPossible(), before.math.vec_cCards()[k].iTotalPossible());
        }
        std::vector<int32_t> poolBefore = before.math.GetRemainBall(), poolAfter = after.math.GetRemainBall();
        std::sort(poolBefore.begin(), poolBefore.end());
        std::sort(poolAfter.begin(), poolAfter.end());
        EXPECT_EQ(poolAfter, poolBefore);
        if (before.math.SpinResult().PossibleCandidate >= 1) {
            EXPECT_EQ(after.math.SpinResult().PossibleCandidate, before.math.SpinResult().PossibleCandidate);
        }
    }
    Game g(1);
    BingoMath::udcGameInfo bad(15);
    bad.GameState = static_cast<GameNowState>(5);
    EXPECT_FALSE(g.math.RecoverData(bad));
    bad.ary_uiSelectedBalls.clear();
    bad.GameState = GameNowState::GamePlaying;
    EXPECT_FALSE(g.math.RecoverData(bad));
}

// An extra ball scores only the cards its ball marks and leaves the others' figures and results
// as they stand (the tenth, unpriced, drops their possible pays); every step scores all cards
// again where that cannot hold (a restored round, a bet or the cards in play changed mid-round). After every deal and
// ball, the tenth included, the cards and their results are a fresh scoring of the balls in play,
// and so is the best number.
TEST(HalvaneRound, AfterEveryBallTheCardsAndTheirResultsAreAFreshScoringOfTheBallsInPlay) {
    for (uint64_t seed : {4u, 5u}) {
        Game g(seed);
        auto& r = g.math.SpinResult();
        for (int32_t round = 0; round < 150; ++round) {
            r.ary_PickCards = {true, round % 3 != 1, true, round % 4 != 2};
            r.Bet = 1;
            g.math.GetSpinResult();
            const std::string dealt = "seed " + std::to_string(seed) + " round " + std::to_string(round);
            halvanetest::ExpectCardsAsScoredAfresh(g.math, g.rtp, dealt + " dealt");
            for (int32_t ball = 1; ball <= 10 && r.HasExtraBall; ++ball) {
                // Now and then the bet changes between balls: every card is scored at the new one;
                // or a card leaves play: the others are scored, priced and offered without it.
                if (round % 7 == 3 && ball == 4) r.Bet = 2;
                if (round % 5 == 2 && ball == 3) r.ary_PickCards[2] = false;
                g.TakeExtraBall();
                const std::string at = dealt + " ball " + std::to_string(ball);
                halvanetest::ExpectCardsAsScoredAfresh(g.math, g.rtp, at);
                halvanetest::ExpectBestAsSummedAfresh(g.math, at);
                halvanetest::ExpectPriceAsGroupedAfresh(g.math, at);
            }
            g.math.GameEnd();
        }
    }
    // A round restored mid-way goes on from the record's results to the cards' own; a record may
    // give two cards the same numbers (the second card's first column is the first card's).
    for (uint64_t seed : {21u, 22u, 23u, 24u}) {
        Game before(seed);
        before.math.GetSpinResult();
        for (int32_t n = 0; n < 3; ++n) before.TakeExtraBall();
        BingoMath::udcGameInfo info = RecordOf(before);
        if (seed == 24u) std::copy_n(info.ary_iCardNumbers.begin(), 3, info.ary_iCardNumbers.begin() + 15);
        Game after(seed + 100);
        after.math.SpinResult().vec_iDealingBall = before.math.SpinResult().vec_iDealingBall;
        ASSERT_TRUE(after.math.RecoverData(info));
        // The record's results, as the game server puts them back: not the cards' figures.
        for (auto& result : after.math.SpinResult().ary_clsCardResult) {
            result.uiWon = 7;
            result.m_uiPossible = 1;
        }
        for (int32_t n = 4; n <= 10; ++n) {
            after.TakeExtraBall();
            const std::string at = "seed " + std::to_string(seed) + " restored " + std::to_string(n);
            halvanetest::ExpectCardsAsScoredAfresh(after.math, after.rtp, at);
            halvanetest::ExpectBestAsSummedAfresh(after.math, at);
            halvanetest::ExpectPriceAsGroupedAfresh(after.math, at);
        }
    }
}

// The best number is kept per card and taken again only for the card a ball changed: after every
// deal and ball it is the one all cards' gains summed afresh give, across new cards too.
TEST(HalvaneRound, TheBestNumberAfterEveryBallIsTheOneAllCardsGiveAfresh) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        Game g(seed);
        halvanetest::PlayCheckingTheBestNumber(g.math, 400);
    }
}

namespace {
// The math drawing its extra balls through the dealer's own pool list, as a restored round does.
class DealersPoolMath : public MathBaseObject {
public:
    using MathBaseObject::MathBaseObject;
    void GetSpinResult() override {
        MathBaseObject::GetSpinResult();
        poolHere_ = false;
    }
};
}  // namespace

// A dealt round keeps its pool in the math alone; it draws, prices and shows the same balls as
// one drawing through the dealer's pool list, wild balls and new cards included.
TEST(HalvaneRound, ThePoolKeptInTheMathDrawsAsTheDealersPoolDoes) {
    for (uint64_t seed : {6u, 7u}) {
        Rng::SeededRng rngHere(seed), rngDealer(seed);
        RandomAlgorithm::DynamicDistributionWeighting rtp(90);
        MathBaseObject here(rngHere, rtp);
        DealersPoolMath dealers(rngDealer, rtp);
        for (MathBaseObject* math : {&here, static_cast<MathBaseObject*>(&dealers)}) {
            math->GetChangeCardInfo();
            math->SpinResult().ary_PickCards.fill(true);
        }
        auto same = [&](const std::string& at) {
            const auto &a = here.SpinResult(), &b = dealers.SpinResult();
            ASSERT_EQ(a.vec_iDealingBall, b.vec_iDealingBall) << at;
            ASSERT_EQ(here.GetRemainBall(), dealers.GetRemainBall()) << at;
            EXPECT_EQ(dealers.Dealer().ExtraBallPool(), dealers.GetRemainBall()) << at;
            EXPECT_EQ(a.uiExtraballCredit, b.uiExtraballCredit) << at;
            EXPECT_EQ(a.PossibleCandidate, b.PossibleCandidate) << at;
            EXPECT_EQ(a.HasExtraBall, b.HasExtraBall) << at;
            EXPECT_EQ(a.ExtraBallState, b.ExtraBallState) << at;
            EXPECT_EQ(here.iPossibleNum(), dealers.iPossibleNum()) << at;
            for (size_t k = 0; k < 4; ++k) EXPECT_EQ(a.ary_clsCardResult[k].uiWon, b.ary_clsCardResult[k].uiWon) << at;
        };
        int32_t wild = 0;
        for (int32_t round = 0; round < 300; ++round) {
            const std::string dealt = "seed " + std::to_string(seed) + " round " + std::to_string(round);
            if (round % 50 == 49) here.GetChangeCardInfo(), dealers.GetChangeCardInfo();
            here.GetSpinResult();
            dealers.GetSpinResult();
            same(dealt);
            for (int32_t ball = 1; ball <= 12 && here.SpinResult().HasExtraBall; ++ball) {
                halvanetest::TakeExtraBall(here);
                halvanetest::TakeExtraBall(dealers);
                wild += here.SpinResult().HasWild;
                same(dealt + " ball " + std::to_string(ball));
            }
            here.GameEnd();
            dealers.GameEnd();
        }
        EXPECT_GT(wild, 0);
    }
}

TEST(HalvaneRound, TheFactoryBuildsTheReleaseMath) {
    Rng::SeededRng rng(1);
    RandomAlgorithm::DynamicDistributionWeighting rtp(92);
    auto math = Core::MathObjectFactory::Create(7, rng, rtp);
    ASSERT_NE(math, nullptr);
    EXPECT_EQ(math->SpinResult().CardAmount, 4);
    EXPECT_EQ(math->SpinResult().Bet, 1u);
    EXPECT_EQ(math->GetChangeCardInfo().size(), 60u);
}

// The math writes its card results without the record's mark and clears them itself: every deal
// still starts each result clear, whether the math wrote it (its mega-bingo entry the one
// extra-win entry it writes) or the game server put it back (cleared whole). A card out of play
// keeps its result as the deal cleared it.
TEST(HalvaneRound, EveryDealStartsFromClearCardResults) {
    // Half the deals fill two cards whole, so the mega bingo comes and goes.
    static const BingoMath::WeightTable table{
        {88, 90, 92, 94},
        {{{15, 15, 0, 0}, {1000000, 1000000, 1000000, 1000000}}, {{9, 8, 7, 6}, {1000000, 1000000, 1000000, 1000000}}}};
    struct WholeCards : Game {
        RandomAlgorithm::DynamicDistributionWeighting wholeRtp{90, table};
        MathBaseObject whole{rng, wholeRtp};
        WholeCards() : Game(8) {
            whole.GetChangeCardInfo();
            whole.SpinResult().Bet = 2;
            whole.SpinResult().ary_PickCards.fill(true);
        }
    } g;
    MathBaseObject& math = g.whole;
    int32_t megaBingos = 0, restored = 0;
    for (int32_t round = 0; round < 3000; ++round) {
        auto& r = math.SpinResult();
        if (round % 7 == 3) {
            // As a restore writes a result: through the record, every entry.
            auto& result = r.ResultToWrite(static_cast<size_t>(round % 4));
            result.ary_uiExtraWon.fill(9);
            result.m_ary_bBonusGame.fill(true);
            result.m_uiExtraBallCredit = 5;
            ++restored;
        }
        // Every set of cards in play but none, in turn.
        for (size_t k = 0; k < 4; ++k) r.ary_PickCards[k] = ((round % 15 + 1) >> k & 1) != 0;
        math.GetSpinResult();
        for (size_t k = 0; k < 4; ++k) {
            const auto& result = r.ary_clsCardResult[k];
            const bool mega = r.ary_PickCards[k] && math.vec_cCards()[k].HasWonBingo();
            megaBingos += mega;
            const std::string at = "round " + std::to_string(round) + " card " + std::to_string(k);
            if (!r.ary_PickCards[k]) {
                ASSERT_EQ(result.m_iID, 0) << at;
                ASSERT_EQ(result.m_uiWon, 0u) << at;
                ASSERT_EQ(result.m_uiPossible, 0u) << at;
                ASSERT_EQ(result.m_iBingoType, BingoMath::BingoType::Normal) << at;
            }
            for (size_t e = 0; e < result.ary_uiExtraWon.size(); ++e)
                ASSERT_EQ(result.ary_uiExtraWon[e],
                          e == 1 && mega ? MathDefine::MEGA_BINGO_MULTIPLIER * r.Bet * 100 : 0)
                    << at << " entry " << e;
            ASSERT_EQ(result.m_ary_bBonusGame, (std::array<bool, 2>{})) << at;
            ASSERT_EQ(result.m_uiExtraBallCredit, 0u) << at;
        }
        // Some rounds go on with extra balls, whose results are written again.
        if (round % 5 == 0)
            for (int32_t n = 0; n < 3 && r.HasExtraBall; ++n) halvanetest::TakeExtraBall(math);
    }
    EXPECT_GT(megaBingos, 0);
    EXPECT_GT(restored, 0);
}
