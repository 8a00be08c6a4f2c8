#pragma once

#include "bingo/common/math/BestCandidate.h"
#include "bingo/common/math/PatternBingoCard.h"
#include "bingo/common/tests/ScriptedRng.h"
#include "bingo/halvane/math/DynamicDistributionWeighting.h"
#include "bingo/halvane/math/MathBaseObject.h"
#include "bingo/halvane/math/MathGameFeature_QLV005.h"
#include "bingo/halvane/math/SpinResultData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <vector>

namespace halvanetest {

using bingotest::ScriptedRng;

// The number at cell (column c, row r) of the test card: 12c + r + 1, so each column holds its
// own column's numbers.
inline uint32_t NumberAt(int32_t cell) { return static_cast<uint32_t>(12 * (cell / 3) + cell % 3 + 1); }

// A Halvane card with the test card's numbers, scored at the given bet and RTP.
struct TestCard {
    MathDLL_QLV005::Data::SpinResultData play;
    MathDLL_QLV005::RandomAlgorithm::DynamicDistributionWeighting rtp;
    BingoMath::PatternBingoCard card{play, rtp, MathDLL_QLV005::MathGameFeature_QLV005::Table()};

    explicit TestCard(uint32_t bet = 1, int32_t rate = 90) : rtp(rate) {
        play.Bet = bet;
        card.Init();
        std::vector<uint32_t> numbers;
        for (int32_t cell = 0; cell < 15; ++cell) numbers.push_back(NumberAt(cell));
        card.SetCardNumber(numbers);
    }
    // Marks every cell of the mask (cell 0 first) and scores after n extra balls.
    void Score(const std::string& mask, int32_t n = 0) {
        card.ClearMark();
        for (int32_t cell = 0; cell < 15; ++cell)
            if (mask[static_cast<size_t>(cell)] == '1') card.MarkNumber(static_cast<int32_t>(NumberAt(cell)));
        card.CheckAllPattern(n);
    }
};

// The best number, its card and every number's summed gain after the math's last step are what
// the cards' gains summed afresh give.
inline void ExpectBestAsSummedAfresh(MathDLL_QLV005::MathBaseObject& math, const std::string& where) {
    std::array<int32_t, 60> all{};
    uint64_t summed = 0;
    const auto& r = math.SpinResult();
    const BingoMath::BestCandidate best = BingoMath::FindBestCandidate(math.vec_cCards(), r.ary_PickCards, all, summed);
    EXPECT_EQ(math.ary_iAllPossible(), all) << where;
    EXPECT_EQ(r.PossibleCandidate, best.number >= 1 ? best.number : -1) << where;
    EXPECT_EQ(r.PossibleCardID, best.number >= 1 ? best.cardId : -1) << where;
}

// The groups the math's last pricing sorted the pool into, and the price, are those a calculator
// pricing the same pool from scratch gives for the same best ball and values.
inline void ExpectPriceAsGroupedAfresh(MathDLL_QLV005::MathBaseObject& math, const std::string& where) {
    using MathDLL_QLV005::Core::MaintainRateExtraBallCreditCalculator;
    const MaintainRateExtraBallCreditCalculator& priced = math.Dealer().Calculator();
    const int32_t top = priced.TopPossibleBallNumber();
    if (top < 1 || top > 60 || math.iExtraBallCount() > MathDLL_QLV005::MathBaseObject::kExtraBalls) return;
    ScriptedRng none;
    MaintainRateExtraBallCreditCalculator fresh(none, 90);
    const uint64_t pool = priced.PoolNumbers();
    fresh.SetExtraBalls(pool, static_cast<size_t>(std::popcount(pool)));
    fresh.SetGroupRatio(priced.GroupRatio());
    fresh.GetCreditThousandthsAndDetermineGroup(top, math.ary_iAllPossible(), math.iExtraBallCount(),
                                                priced.TotalPossible());
    EXPECT_EQ(priced.GroupA(), fresh.GroupA()) << where;
    EXPECT_EQ(priced.GroupB(), fresh.GroupB()) << where;
    EXPECT_EQ(priced.GroupC(), fresh.GroupC()) << where;
    EXPECT_EQ(priced.ValueW(), fresh.ValueW()) << where;
    // When this step priced its best ball, from the possible pays of the cards in play.
    if (math.SpinResult().PossibleCandidate != top) return;
    int32_t total = 0;
    for (size_t k = 0; k < 4; ++k)
        if (math.SpinResult().ary_PickCards[k]) total += math.vec_cCards()[k].iTotalPossibleIncludeCover();
    EXPECT_EQ(priced.TotalPossible(), total) << where;
}

// Each card in play and its card result after the math's last step are what a card of the same
// numbers gives that is marked with every ball in play and scored afresh; the offer is theirs.
inline void ExpectCardsAsScoredAfresh(MathDLL_QLV005::MathBaseObject& math,
                                      const BingoMath::DynamicDistributionWeighting& rtp, const std::string& where) {
    auto& r = math.SpinResult();
    bool offers = false;
    for (size_t k = 0; k < 4; ++k) {
        if (!r.ary_PickCards[k]) continue;
        const BingoMath::PatternBingoCard& card = math.vec_cCards()[k];
        BingoMath::PatternBingoCard fresh(r, rtp, MathDLL_QLV005::MathGameFeature_QLV005::Table());
        fresh.Init();
        std::vector<uint32_t> numbers(card.ary_iCardNumber().begin(), card.ary_iCardNumber().end());
        fresh.SetCardNumber(numbers);
        for (int32_t ball : math.vec_iNormalBalls()) fresh.MarkNumber(ball);
        if (fresh.iMatchCount() >= MathDLL_QLV005::MathBaseObject::kMarksToScore)
            fresh.CheckAllPattern(math.iExtraBallCount());
        const std::string at = where + " card " + std::to_string(k);
        EXPECT_EQ(card.iCode(), fresh.iCode()) << at;
        EXPECT_EQ(card.iMatchCount(), fresh.iMatchCount()) << at;
        EXPECT_EQ(card.iTotalWon(), fresh.iTotalWon()) << at;
        EXPECT_EQ(card.iTotalPossible(), fresh.iTotalPossible()) << at;
        EXPECT_EQ(card.iTotalPossibleIncludeCover(), fresh.iTotalPossibleIncludeCover()) << at;
        EXPECT_EQ(card.TotalPossibleNet(), fresh.TotalPossibleNet()) << at;
        EXPECT_EQ(card.iExtraBallCredit(), fresh.iExtraBallCredit()) << at;
        EXPECT_EQ(card.dExtraBallCredit(), fresh.dExtraBallCredit()) << at;
        EXPECT_EQ(card.HasBeenTriggerBonus(), fresh.HasBeenTriggerBonus()) << at;
        EXPECT_EQ(card.ary_iBallPossibles(), fresh.ary_iBallPossibles()) << at;
        EXPECT_EQ(card.ary_iCellPossible(), fresh.ary_iCellPossible()) << at;
        EXPECT_EQ(card.vec_iWonPatternID(), fresh.vec_iWonPatternID()) << at;
        EXPECT_EQ(card.vec_iPossiblePatternID(), fresh.vec_iPossiblePatternID()) << at;
        EXPECT_EQ(card.vec_iPossiblePatternPos(), fresh.vec_iPossiblePatternPos()) << at;
        const auto& result = r.ary_clsCardResult[k];
        EXPECT_EQ(result.m_iID, static_cast<int32_t>(k)) << at;
        EXPECT_EQ(result.uiWon, static_cast<uint32_t>(fresh.iTotalWon())) << at;
        EXPECT_EQ(result.m_uiPossible, static_cast<uint32_t>(fresh.iTotalPossible())) << at;
        EXPECT_EQ(result.dExtraBallCredit.Value(), fresh.dExtraBallCredit()) << at;
        EXPECT_EQ(result.WonPatterns(), fresh.vec_iWonPatternID()) << at;
        EXPECT_EQ(result.PossiblePatterns(), fresh.vec_iPossiblePatternID()) << at;
        if (fresh.HasBeenTriggerBonus()) {
            EXPECT_NE(std::find(r.m_vec_TriggerBonusCardIDs.begin(), r.m_vec_TriggerBonusCardIDs.end(),
                                static_cast<int32_t>(k)),
                      r.m_vec_TriggerBonusCardIDs.end())
                << at;
        }
        offers = offers || static_cast<int64_t>(fresh.iTotalPossible()) >=
                               int64_t{r.Bet} * MathDLL_QLV005::MathGameFeature_QLV005::iCardPossible() * 100;
    }
    EXPECT_EQ(r.HasExtraBall, offers) << where;
}

// Takes one extra ball; a wild offer is placed on the best number (or the first left).
inline void TakeExtraBall(MathDLL_QLV005::MathBaseObject& math) {
    auto& r = math.SpinResult();
    r.HasWild = false;
    if (math.PickExtraBall()) {
        const std::vector<int32_t> pool = math.GetRemainBall();
        r.HasWild = true;
        r.WildBallNumber =
            std::find(pool.begin(), pool.end(), r.PossibleCandidate) != pool.end() ? r.PossibleCandidate : pool.front();
    }
    math.CalculateExtraBallResult();
}

// Plays `rounds` rounds, new cards every fifth, taking every extra ball offered (a wild offer
// placed on the best number, or the first ball left), and checks the best number after the deal
// and after every priced ball.
inline void PlayCheckingTheBestNumber(MathDLL_QLV005::MathBaseObject& math, int32_t rounds) {
    auto& r = math.SpinResult();
    for (int32_t round = 0; round < rounds; ++round) {
        if (round % 5 == 4) math.GetChangeCardInfo();
        math.GetSpinResult();
        ExpectBestAsSummedAfresh(math, "round " + std::to_string(round) + " dealt");
        for (int32_t ball = 1; ball <= 10 && r.HasExtraBall; ++ball) {
            TakeExtraBall(math);
            ExpectBestAsSummedAfresh(math, "round " + std::to_string(round) + " ball " + std::to_string(ball));
        }
        math.GameEnd();
    }
}

}  // namespace halvanetest
