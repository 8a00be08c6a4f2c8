// The shared math card kept across extra balls by a math that knows which cards a ball marked:
// KeepScoringAfter must leave what clearing the card and scoring its marks again gives.
#include "bingo/common/math/DynamicDistributionWeighting.h"
#include "bingo/common/math/PatternBingoCard.h"
#include "bingo/common/math/PatternID21.h"
#include "bingo/host/MissionSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using BingoMath::PatternBingoCard;
using BingoMath::PatternID21;

BingoMath::PayTable Table() {
    BingoMath::PayTable table;
    table.patterns = BingoMath::TwentyOnePatterns(
        {2, 2, 2, 5, 5, 8, 25, 25, 20, 50, 50, 50, 45, 45, 100, 100, 100, 150, 200, 400, 1500});
    table.triggerBonusPatterns = {static_cast<int32_t>(PatternID21::MiniO),
                                  static_cast<int32_t>(PatternID21::BigCross)};
    table.unitBonusAvgPay = 30;
    table.bingoPattern = static_cast<int32_t>(PatternID21::BingoBingo);
    table.lastPricedExtraBall = 9;
    return table;
}

// Cell c holds number (c / 3) * 12 + c % 3 + 1: each in its own column.
int32_t NumberAt(int32_t cell) { return cell / 3 * 12 + cell % 3 + 1; }

struct Card {
    uint32_t bet;
    PatternBingoCard card;
    Card(uint32_t b, const BingoMath::DynamicDistributionWeighting& rtp, const BingoMath::PayTable& table)
        : bet(b), card(static_cast<const uint32_t*>(&bet), rtp, table) {
        std::vector<uint32_t> numbers;
        for (int32_t cell = 0; cell < 15; ++cell) numbers.push_back(static_cast<uint32_t>(NumberAt(cell)));
        card.Init();
        card.SetCardNumber(numbers);
    }
    void Mark(uint32_t cells) {
        for (int32_t cell = 0; cell < 15; ++cell)
            if ((cells >> cell & 1) != 0) card.MarkNumber(NumberAt(cell));
    }
};

// Random marks scored at a count, read or not, then kept at later counts on the same side of the
// last priced ball; each keep is held to a fresh card scored at that count, whole-card events too.
TEST(SharedCardKeep, AKeptCardShowsWhatAFreshScoringAtTheNewCountShows) {
    const BingoMath::PayTable table = Table();
    const BingoMath::WeightTable weights{{88, 90, 92, 94}, {}};
    const BingoMath::DynamicDistributionWeighting rtp(90, weights);
    int32_t bingos = 0;
    const Tormelis::MissionSystem::Event::Handler count([&](BingoProtocol::GameType) { ++bingos; });
    Tormelis::MissionSystem::_bingo().Add(count);
    std::mt19937 random(7);
    for (int32_t trial = 0; trial < 600; ++trial) {
        // Every fifth card is marked whole, so the whole-card event is raised at each keep.
        const uint32_t cells = trial % 5 == 0 ? 0x7FFFu : static_cast<uint32_t>(random()) & 0x7FFFu;
        const auto from = static_cast<int32_t>(random() % 12);
        const uint32_t bet = 1 + trial % 3;
        Card kept(bet, rtp, table);
        kept.Mark(cells);
        kept.card.CheckAllPattern(from);
        // A credit and lists read before the keep must not stand for the new count.
        if (trial % 2 == 0) {
            (void)kept.card.dExtraBallCredit();
            (void)kept.card.vec_iPossiblePatternID();
            (void)kept.card.ary_iCellPossible();
        }
        const bool priced = from <= table.lastPricedExtraBall;
        for (int32_t n = from + 1; n <= from + 3 && (n <= table.lastPricedExtraBall) == priced; ++n) {
            SCOPED_TRACE("trial " + std::to_string(trial) + " cells " + std::to_string(cells) + " from " +
                         std::to_string(from) + " to " + std::to_string(n));
            bingos = 0;
            kept.card.KeepScoringAfter(n);
            const int32_t keptBingos = bingos;
            bingos = 0;
            Card fresh(bet, rtp, table);
            fresh.Mark(cells);
            fresh.card.CheckAllPattern(n);
            const PatternBingoCard& a = kept.card;
            const PatternBingoCard& b = fresh.card;
            EXPECT_EQ(keptBingos, bingos);
            EXPECT_EQ(a.iBingoType(), b.iBingoType());
            EXPECT_EQ(a.iTotalWon(), b.iTotalWon());
            EXPECT_EQ(a.iTotalPossible(), b.iTotalPossible());
            EXPECT_EQ(a.iTotalPossibleIncludeCover(), b.iTotalPossibleIncludeCover());
            EXPECT_EQ(a.TotalPossibleNet(), b.TotalPossibleNet());
            EXPECT_EQ(a.iExtraBallCredit(), b.iExtraBallCredit());
            EXPECT_EQ(a.dExtraBallCredit().ToString(), b.dExtraBallCredit().ToString());
            EXPECT_EQ(a.CheckBonusValue(), b.CheckBonusValue());
            EXPECT_EQ(a.HasBeenTriggerBonus(), b.HasBeenTriggerBonus());
            EXPECT_EQ(a.vec_iWonPatternID(), b.vec_iWonPatternID());
            EXPECT_EQ(a.vec_iPossiblePatternID(), b.vec_iPossiblePatternID());
            EXPECT_EQ(a.vec_iPossiblePatternPos(), b.vec_iPossiblePatternPos());
            EXPECT_EQ(a.ary_iBallPossibles(), b.ary_iBallPossibles());
            EXPECT_EQ(a.ary_iCellPossible(), b.ary_iCellPossible());
        }
    }
    Tormelis::MissionSystem::_bingo().Remove(count);
}

// The same card read, marked further and scored again at the same count, cleared between or not
// (or only cleared): each read of its credit shows what a fresh card scored under those marks
// shows, a credit read before included. Bets up
// to ten million take the possible total past what a card holds.
TEST(SharedCardKeep, ACreditReadBeforeARescoringAtTheSameCountDoesNotStand) {
    const BingoMath::PayTable table = Table();
    const BingoMath::WeightTable weights{{88, 90, 92, 94}, {}};
    const BingoMath::DynamicDistributionWeighting rtp(90, weights);
    std::mt19937 random(11);
    for (int32_t trial = 0; trial < 600; ++trial) {
        const uint32_t bet = trial % 4 == 3 ? 10000000u : 1 + static_cast<uint32_t>(trial % 3);
        const auto n = static_cast<int32_t>(random() % 10);
        Card card(bet, rtp, table);
        uint32_t cells = 0;
        for (int32_t step = 0; step < 4; ++step) {
            SCOPED_TRACE("trial " + std::to_string(trial) + " step " + std::to_string(step) + " cells " +
                         std::to_string(cells));
            const bool clear = step == 3 && trial % 2 == 0;
            if (clear) {
                card.card.ClearScore();
            } else {
                const uint32_t more = static_cast<uint32_t>(random()) & 0x7FFFu & ~cells;
                card.Mark(more);
                cells |= more;
                // A scoring over one not cleared adds its cell pays in, its credit its own.
                if (trial % 3 != 0) card.card.ClearScore();
                card.card.CheckAllPattern(n);
            }
            Card fresh(bet, rtp, table);
            fresh.Mark(cells);
            if (!clear) fresh.card.CheckAllPattern(n);
            const PatternBingoCard& a = card.card;
            const PatternBingoCard& b = fresh.card;
            EXPECT_EQ(a.TotalPossibleNet(), b.TotalPossibleNet());
            EXPECT_EQ(a.iExtraBallCredit(), b.iExtraBallCredit());
            EXPECT_EQ(a.dExtraBallCredit().ToString(), b.dExtraBallCredit().ToString());
            EXPECT_EQ(a.iTotalPossible(), b.iTotalPossible());
        }
    }
}

}  // namespace
