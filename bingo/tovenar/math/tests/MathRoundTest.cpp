#include "bingo/common/math/SeededRng.h"
#include "bingo/common/tests/InterfaceOnlySource.h"
#include "bingo/common/tests/ScriptedRng.h"
#include "bingo/tovenar/math/FreeBallAlgorithm.h"
#include "bingo/tovenar/math/MathBaseObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <span>
#include <vector>

using namespace MathDLL_QLV002;
using Core::MathBaseObject;

namespace {

// The test card, on all twenty cards: column c holds 18c + 1, 18c + 2 and 18c + 3.
std::vector<int32_t> CardNumbers() {
    std::vector<int32_t> n;
    for (int32_t c = 0; c < 5; ++c)
        for (int32_t r = 0; r < 3; ++r) n.push_back(18 * c + r + 1);
    return n;
}

// A math whose cards are the test card, whose used balls are `selected` (in that order) and
// whose other balls are 18c + 13 .. 18c + 18. Card 0 alone is in play at `bet`.
struct Table {
    bingotest::ScriptedRng script;
    MathBaseObject math;

    Table(const std::vector<int32_t>& selected, uint32_t bet, double appRtp = 90, int32_t wildLow = 100,
          int32_t wildHigh = 200)
        : script(Scripted()), math(script, appRtp, 1, wildLow, wildHigh) {
        info.ary_iCardNumbers.clear();
        for (int32_t k = 0; k < 20; ++k)
            for (int32_t n : CardNumbers()) info.ary_iCardNumbers.push_back(static_cast<uint32_t>(n));
        info.ary_uiSelectedBalls.assign(selected.begin(), selected.end());
        for (int32_t c = 0; c < 5; ++c)
            for (int32_t i = 13; i <= 18; ++i)
                info.ary_uiNoneSelectedBalls.push_back(static_cast<uint32_t>(18 * c + i));
        info.GameState = BingoMath::GameNowState::GameEnd;
        EXPECT_TRUE(math.RecoverData(info));
        auto& r = math.SpinResult();
        r.Bet = bet;
        r.CardAmount = 1;
        std::vector<bool> picks(20, false);
        picks[0] = true;
        r.SetPickCard(picks);
    }
    // The finished round the table recovered its cards and balls from.
    Data::udcGameInfo info{12};

    static bingotest::ScriptedRng Scripted() {
        bingotest::ScriptedRng s;
        s.ranges.push_back(0);  // the first wild threshold
        return s;
    }
};

// The used balls: the card's numbers `first`, the 45 others of the twelve per column, then the
// card's remaining numbers.
std::vector<int32_t> UsedBalls(const std::vector<int32_t>& first) {
    std::vector<int32_t> used = first;
    for (int32_t c = 0; c < 5; ++c)
        for (int32_t i = 4; i <= 12; ++i) used.push_back(18 * c + i);
    for (int32_t n : CardNumbers())
        if (std::find(used.begin(), used.end(), n) == used.end()) used.push_back(n);
    return used;
}

// Deals the first 30 used balls but for used ball 14 (the card's last cell, 75), which the pool
// then starts with; no multipliers, no free ball.
void DealAllButTheCardsLastCell(Table& t) {
    std::vector<uint32_t> order(60);
    std::iota(order.begin(), order.end(), 0u);
    order.erase(order.begin() + 14);
    order.insert(order.begin() + 30, 14);
    t.script.permutations = {std::vector<uint32_t>(30), order};
    std::iota(t.script.permutations[0].begin(), t.script.permutations[0].end(), 0u);
    t.script.ranges = {99};
    t.script.uniforms = {0.99};
    t.math.GetSpinResult();
}

}  // namespace

TEST(TovenarRound, ABlackoutWithinTheDealPaysItsBonusAndOneByAnExtraBallDoesNot) {
    {
        Table t(UsedBalls(CardNumbers()), 2);
        t.script.ranges = {99};  // no multipliers
        t.math.GetSpinResult();
        const auto& result = t.math.SpinResult().ary_clsCardResult[0];
        EXPECT_EQ(result.uiWon, 300000u);
        EXPECT_EQ(result.ary_uiExtraWon[1], 2000000u);
        // Nothing left to win: the next ball costs nothing.
        EXPECT_EQ(t.math.SpinResult().uiExtraballCredit, 0u);
        EXPECT_EQ(t.math.SpinResult().ExtraBallState, BingoMath::NextExtralType::FreeBall);
    }
    Table t(UsedBalls(CardNumbers()), 2);
    DealAllButTheCardsLastCell(t);
    auto& r = t.math.SpinResult();
    EXPECT_EQ(r.PossibleCandidate, 75);
    EXPECT_EQ(r.PossibleCardID, 0);
    // The blackout would absorb the won 340 units: 116000 / 2700 = 42.963, rounded up at bet 2.
    EXPECT_EQ(r.uiExtraballCredit, 43u * 2 * 100);
    EXPECT_TRUE(r.HasExtraBall);
    t.script.ranges = {0, 0};  // the pool's first ball, which stays a plain ball
    ASSERT_FALSE(t.math.PickExtraBall());
    EXPECT_EQ(t.math.NextExtraBallNumber(), 75);
    t.math.CalculateExtraBallResult();
    EXPECT_EQ(r.ary_clsCardResult[0].uiWon, 300000u);
    EXPECT_EQ(r.ary_clsCardResult[0].ary_uiExtraWon[1], 0u);
    EXPECT_EQ(t.math.GetRemainBall().size(), 31u);
}

// Cards 3 and 7 in play, one of them the test card, one short of its blackout after the deal,
// the other on numbers the deal never draws: the offer is card 7's verdict, whichever card can
// still win.
TEST(TovenarRound, TheOfferIsTheVerdictOfTheHighestCardInPlay) {
    struct Row {
        size_t able;
        bool offered;
    };
    for (const Row row : {Row{3, false}, Row{7, true}}) {
        Table t(UsedBalls(CardNumbers()), 1);
        const size_t unable = row.able == 3 ? 7 : 3;
        // The unable card holds 18c + 13 .. 18c + 15, balls left out of the round.
        for (int32_t c = 0; c < 5; ++c)
            for (int32_t i = 0; i < 3; ++i)
                t.info.ary_iCardNumbers[15 * unable + 3 * static_cast<size_t>(c) + static_cast<size_t>(i)] =
                    static_cast<uint32_t>(18 * c + 13 + i);
        ASSERT_TRUE(t.math.RecoverData(t.info));
        auto& r = t.math.SpinResult();
        std::vector<bool> picks(20, false);
        picks[3] = picks[7] = true;
        r.CardAmount = 2;
        r.SetPickCard(picks);
        DealAllButTheCardsLastCell(t);
        ASSERT_TRUE(t.math.CanBePlayExtraBall(static_cast<int32_t>(row.able))) << row.able;
        ASSERT_FALSE(t.math.CanBePlayExtraBall(static_cast<int32_t>(unable))) << row.able;
        EXPECT_EQ(r.HasExtraBall, row.offered) << row.able;
        // The price still counts the card that can win.
        EXPECT_GT(r.uiExtraballCredit, 0u) << row.able;
    }
}

// A deal rewrites the result of a card in play, which the deal before left with a blackout bonus:
// no bonus is left on it, and its every figure is as a deal on a fresh math writes it.
TEST(TovenarRound, TheDealAfterABlackoutClearsItsBonus) {
    Table t(UsedBalls(CardNumbers()), 2), fresh(UsedBalls(CardNumbers()), 2);
    t.script.ranges = {99};
    t.math.GetSpinResult();
    ASSERT_EQ(t.math.SpinResult().ary_clsCardResult[0].ary_uiExtraWon[1], 2000000u);
    // Both deal the first 30 used balls but for the card's last cell (75).
    std::vector<uint32_t> order(60);
    std::iota(order.begin(), order.end(), 0u);
    order.erase(order.begin() + 14);
    order.insert(order.begin() + 30, 14);
    for (Table* table : {&t, &fresh}) {
        table->script.permutations = {std::vector<uint32_t>(30), order};
        std::iota(table->script.permutations[0].begin(), table->script.permutations[0].end(), 0u);
        table->script.ranges = {99};
        table->script.uniforms = {0.99};
        table->math.GetSpinResult();
    }
    for (size_t k = 0; k < 20; ++k) {
        const auto& got = t.math.SpinResult().ary_clsCardResult[k];
        const auto& want = fresh.math.SpinResult().ary_clsCardResult[k];
        EXPECT_EQ(got.ary_uiExtraWon, want.ary_uiExtraWon) << k;
        EXPECT_EQ(got.m_ary_uiExtraWon, want.m_ary_uiExtraWon) << k;
        EXPECT_EQ(got.m_ary_bBonusGame, want.m_ary_bBonusGame) << k;
        EXPECT_EQ(got.m_iID, want.m_iID) << k;
        EXPECT_EQ(got.uiWon, want.uiWon) << k;
        EXPECT_EQ(got.m_uiWon, want.m_uiWon) << k;
        EXPECT_EQ(got.m_uiPossible, want.m_uiPossible) << k;
        EXPECT_EQ(got.m_uiExtraBallCredit, want.m_uiExtraBallCredit) << k;
        EXPECT_EQ(got.m_iBingoType, want.m_iBingoType) << k;
        EXPECT_EQ(got.dExtraBallCredit.Value(), want.dExtraBallCredit.Value()) << k;
    }
    EXPECT_EQ(t.math.SpinResult().ary_clsCardResult[0].ary_uiExtraWon[1], 0u);
}

// The server writes the card results around a recovery, figures the math never writes among them:
// the next deal clears those, on a card in play as on the others.
TEST(TovenarRound, TheDealAfterARecoveryClearsTheServersFigures) {
    Table t(UsedBalls({1, 19, 37, 55}), 1);
    t.script.ranges = {99};
    t.script.uniforms = {0.99};
    t.math.GetSpinResult();
    const auto serverWrites = [&] {
        for (size_t k : {0u, 3u}) {
            auto& result = t.math.SpinResult().ary_clsCardResult[k];
            result.m_uiWon = 9;
            result.m_uiExtraBallCredit = 8;
            result.ary_uiExtraWon[2] = 7;
            result.m_ary_bBonusGame[0] = true;
        }
    };
    serverWrites();
    ASSERT_TRUE(t.math.RecoverData(t.info));
    serverWrites();
    t.script.ranges = {99};
    t.script.uniforms = {0.99};
    t.math.GetSpinResult();
    for (size_t k : {0u, 3u}) {
        const auto& result = t.math.SpinResult().ary_clsCardResult[k];
        EXPECT_EQ(result.m_uiWon, 0u) << k;
        EXPECT_EQ(result.m_uiExtraBallCredit, 0u) << k;
        EXPECT_EQ(result.ary_uiExtraWon[2], 0u) << k;
        EXPECT_FALSE(result.m_ary_bBonusGame[0]) << k;
    }
    EXPECT_EQ(t.math.SpinResult().ary_clsCardResult[0].m_uiPossible, 300u);
}

// Possible worth 3 with nothing absorbed: share 0.111, price 1 bet unit, overcharge 88.9; once
// that ball is played, 90 % of the overcharge feeds level 0's pool and two thirds of it is the
// chance pool.
TEST(TovenarRound, ThePriceRoundsUpAndItsOverchargeFeedsTheFreeBallPool) {
    Table t(UsedBalls({1, 19, 37, 55}), 1);
    t.script.ranges = {99};
    t.script.uniforms = {0.99};
    t.math.GetSpinResult();
    auto& r = t.math.SpinResult();
    EXPECT_EQ(r.uiExtraballCredit, 100u);
    EXPECT_NEAR(r.dExtraballCreditTrue(), 11.1, 1e-9);
    EXPECT_NEAR(t.math.dRemainMoney(), 88.9, 1e-9);
    EXPECT_EQ(r.ary_clsCardResult[0].dExtraBallCredit.Value(), engine::Decimal::Parse("0.111"));
    EXPECT_EQ(r.PossibleCandidate, 73);
    t.script.ranges = {0};
    t.script.uniforms = {0.99};
    ASSERT_FALSE(t.math.PickExtraBall());
    t.math.CalculateExtraBallResult();
    EXPECT_NEAR(t.math.FreeBalls().PreparePools()[0], 80.01, 1e-9);
    EXPECT_NEAR(t.math.FreeBalls().RandomPools()[0], 80.01 * 2 / 3, 1e-9);
    EXPECT_EQ(r.ExtraBallState, BingoMath::NextExtralType::Normal);
    // A draw below pool / price makes the next ball free, and the pool pays its exact price.
    t.script.ranges = {0};
    t.script.uniforms = {0.5};
    ASSERT_FALSE(t.math.PickExtraBall());
    t.math.CalculateExtraBallResult();
    EXPECT_EQ(r.ExtraBallState, BingoMath::NextExtralType::FreeBall);
    EXPECT_LT(t.math.FreeBalls().PreparePools()[0], 80.01 + 0.9 * 88.5 + 1e-9);
}

// Above an app return of 90, with a threshold of 3 (drawn from the range 3 to 4), three ordinary
// extra balls come and the fourth turns wild; the chosen number is then scored.
TEST(TovenarRound, AboveNinetyTheBallAfterTheThresholdTurnsWild) {
    Table t(UsedBalls({1, 19, 37, 55}), 1, 95, 3, 4);
    EXPECT_EQ(t.math.iHowManyBallGetWild(), 3);
    t.script.ranges = {99};
    t.script.uniforms = {0.99};
    t.math.GetSpinResult();
    auto& r = t.math.SpinResult();
    for (int32_t i = 0; i < 3; ++i) {
        t.script.ranges = {0};
        t.script.uniforms = {0.99};
        ASSERT_FALSE(t.math.PickExtraBall()) << i;
        t.math.CalculateExtraBallResult();
    }
    const int32_t held = t.math.GetRemainBall().front();
    t.script.ranges = {0, 0};
    ASSERT_TRUE(t.math.PickExtraBall());
    EXPECT_EQ(t.math.iPossibleNum(), held);
    EXPECT_EQ(t.math.iHowManyBallsNotWild(), 0);
    EXPECT_EQ(t.math.GetRemainBall().front(), held) << "the held-back ball stays in the pool";
    r.HasWild = true;
    r.WildBallNumber = 73;
    t.script.uniforms = {0.99, 0.99};
    t.math.CalculateExtraBallResult();
    EXPECT_EQ(r.ary_clsCardResult[0].uiWon, 300u);
    EXPECT_EQ(r.WildBallNumber, 0);
    EXPECT_EQ(t.math.iExtraBallCount(), 4);
}

TEST(TovenarDealer, CardSetsAndPoolsKeepTheirNumbersApart) {
    BingoMath::SeededRng rng(5);
    RandomAlgorithm::DuplicateWithAddtionalAlgorithm dealer(rng);
    for (int32_t set = 0; set < 50; ++set) {
        const std::vector<uint32_t>& cards = dealer.ShuffleCardNumbers();
        const auto& used = dealer.GameUsedBalls();
        const auto& others = dealer.GameNotUsedBalls();
        ASSERT_TRUE(std::is_sorted(used.begin(), used.end()));
        ASSERT_TRUE(std::is_sorted(others.begin(), others.end()));
        std::set<uint32_t> all(used.begin(), used.end());
        all.insert(others.begin(), others.end());
        ASSERT_EQ(all.size(), 90u);
        for (int32_t c = 0; c < 5; ++c)
            EXPECT_EQ(std::count_if(used.begin(), used.end(),
                                    [&](uint32_t n) { return static_cast<int32_t>(n - 1) / 18 == c; }),
                      12);
        EXPECT_LT(dealer.CheckSameNumberAppearCount(), 3);
        for (size_t k = 0; k < 20; ++k)
            for (int32_t cell = 0; cell < 15; ++cell) {
                const uint32_t n = cards[15 * k + static_cast<size_t>(cell)];
                ASSERT_EQ(static_cast<int32_t>(n - 1) / 18, cell / 3);
                if (cell % 3 > 0) {
                    ASSERT_LT(cards[15 * k + static_cast<size_t>(cell) - 1], n);
                }
                ASSERT_FALSE(std::binary_search(others.begin(), others.end(), n));
            }
        dealer.ShuffleBalls();
        std::vector<uint32_t> played;
        for (int32_t n : dealer.NormalBallPool()) played.push_back(static_cast<uint32_t>(n));
        const auto& pool = dealer.ExtraBallPool();
        ASSERT_EQ(pool.size(), 32u);
        for (size_t i = 0; i < 30; ++i) played.push_back(static_cast<uint32_t>(pool[i]));
        std::sort(played.begin(), played.end());
        EXPECT_EQ(played, used);
        EXPECT_TRUE(std::binary_search(others.begin(), others.end(), static_cast<uint32_t>(pool[30])));
        EXPECT_TRUE(std::binary_search(others.begin(), others.end(), static_cast<uint32_t>(pool[31])));
    }
    const std::vector<int32_t> before = dealer.ExtraBallPool();
    EXPECT_FALSE(dealer.RemoveExtraBallByIndex(-1));
    EXPECT_FALSE(dealer.RemoveExtraBallByIndex(static_cast<int32_t>(before.size())));
    dealer.RemoveExtraBallByNumber(dealer.NormalBallPool().front());
    EXPECT_EQ(dealer.ExtraBallPool(), before);
}

TEST(TovenarMultipliers, AGameCarriesThemAboutOneTimeInFourAndTheyAddUpToATotal) {
    BingoMath::SeededRng rng(11);
    const std::set<uint32_t> totals{25, 50, 75, 100, 125, 150, 175, 200};
    int32_t none = 0;
    constexpr int32_t kGames = 200000;
    for (int32_t g = 0; g < kGames; ++g) {
        const auto slots = MathGameFeature_QLV002::PickMultiPerGame(rng);
        const uint32_t sum = std::accumulate(slots.begin(), slots.end(), 0u);
        if (sum == 0) {
            ++none;
            continue;
        }
        ASSERT_TRUE(totals.count(sum)) << sum;
        for (uint32_t s : slots) ASSERT_TRUE(s == 0 || totals.count(s));
    }
    EXPECT_NEAR(static_cast<double>(none) / kGames, 0.74, 0.005);
}

// A dealer shuffling and drawing pool positions inline from the source's stream deals as one
// drawing through its calls: the same balls in the same order, the same positions, and the same
// draws left after.
TEST(TovenarDealer, AStreamedDealerDealsAsOneDrawingThroughTheSourcesCalls) {
    BingoMath::SeededRng streamed(7), inner(7);
    bingotest::InterfaceOnlySource throughCalls(inner);
    ASSERT_NE(streamed.InlineDraws(), nullptr);
    ASSERT_EQ(throughCalls.InlineDraws(), nullptr);
    RandomAlgorithm::DuplicateWithAddtionalAlgorithm a(streamed), b(throughCalls);
    for (int round = 0; round < 400; ++round) {
        if (round % 50 == 0) {
            ASSERT_EQ(a.ShuffleCardNumbers(), b.ShuffleCardNumbers());
        }
        a.ShuffleBalls();
        b.ShuffleBalls();
        ASSERT_EQ(a.DealOrder(), b.DealOrder()) << round;
        ASSERT_EQ(a.ExtraBallPool(), b.ExtraBallPool()) << round;
        for (int ball = 0; ball < round % 13; ++ball) {
            const int32_t at = a.PickExtraBallIndex();
            ASSERT_EQ(at, b.PickExtraBallIndex()) << round;
            ASSERT_TRUE(a.RemoveExtraBallByIndex(at));
            ASSERT_TRUE(b.RemoveExtraBallByIndex(at));
        }
        ASSERT_EQ(a.ExtraBallPool(), b.ExtraBallPool()) << round;
        ASSERT_EQ(streamed.GenRanNumRange(1000), throughCalls.GenRanNumRange(1000)) << round;
    }
}

// Free balls drawn inline from the source's stream are the ones drawn through its calls: the same
// balls given, the same pools, and the same draws left after.
TEST(TovenarFreeBall, AStreamedQuoteDrawsAsOneDrawingThroughTheSourcesCalls) {
    BingoMath::SeededRng streamed(5), inner(5);
    bingotest::InterfaceOnlySource throughCalls(inner);
    RandomAlgorithm::FreeBallAlgorithm a(streamed), b(throughCalls);
    Data::SpinResultData ra, rb;
    int32_t given = 0;
    for (int32_t quote = 0; quote < 3000; ++quote) {
        for (Data::SpinResultData* r : {&ra, &rb}) {
            r->Bet = static_cast<uint32_t>(1 + quote % 10);
            r->uiExtraballCredit = static_cast<uint32_t>((quote * 37) % 900);
            r->SetdExtraballCreditTrue(r->uiExtraballCredit * 0.9);
            r->ExtraBallState = BingoMath::NextExtralType::Normal;
        }
        a.GetFreeBall(1, ra);
        b.GetFreeBall(1, rb);
        ASSERT_EQ(ra.ExtraBallState, rb.ExtraBallState) << quote;
        given += ra.ExtraBallState == BingoMath::NextExtralType::FreeBall && ra.uiExtraballCredit != 0;
        a.AddRemainingCreditIntoPool(quote % 7, ra);
        b.AddRemainingCreditIntoPool(quote % 7, rb);
        ASSERT_EQ(a.PreparePools(), b.PreparePools()) << quote;
        ASSERT_EQ(a.RandomPools(), b.RandomPools()) << quote;
        ASSERT_EQ(streamed.GenRanNumRange(1000), throughCalls.GenRanNumRange(1000)) << quote;
    }
    EXPECT_GT(given, 0);
}

// The free-ball draw is a hundredth in single precision: 0.07 stands for 0.0700000003, so a pool
// share of 0.0700000001 of the price is not above it and gives no free ball, while 0.0700000004
// does.
TEST(TovenarRound, TheFreeBallDrawIsASinglePrecisionHundredth) {
    const struct {
        double share;
        bool free;
    } rows[] = {{0.0700000001, false}, {0.0700000004, true}, {0.069, false}, {0.071, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.share);
        bingotest::ScriptedRng script;
        script.uniforms = {0.07};
        RandomAlgorithm::FreeBallAlgorithm free(script);
        Data::SpinResultData play;
        play.Bet = 1;
        play.uiExtraballCredit = 100000;
        play.ExtraBallState = BingoMath::NextExtralType::Normal;
        // Two thirds of 90 % of the overcharge become the chance pool.
        free.AddRemainingCreditIntoPool(row.share * play.uiExtraballCredit / 0.6, play);
        ASSERT_NEAR(free.RandomPools()[0] / play.uiExtraballCredit, row.share, 1e-12);
        free.GetFreeBall(1, play);
        EXPECT_EQ(play.ExtraBallState == BingoMath::NextExtralType::FreeBall, row.free);
    }
}
