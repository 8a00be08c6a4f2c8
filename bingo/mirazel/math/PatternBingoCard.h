#pragma once

#include "bingo/common/math/CardIdentity.h"
#include "bingo/common/math/CardMarkTable.h"
#include "bingo/common/math/MathTypes.h"
#include "bingo/common/math/PBBall.h"
#include "bingo/mirazel/math/DynamicDistributionWeighting.h"
#include "engine/runtime/Decimal.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace MathDLL_QLV009::Data {

// The pay table as a card's scoring reads it (built once, shared by every card).
struct ScoringPatterns;

// One of Mirazel's twenty cards: 15 numbers of 1..90, cell = column * 3 + row, a set of cells a
// 15-bit mask with cell k as bit 14 - k. It is marked ball by ball and then scored against the
// seventeen patterns. Money is in hundredths of a credit: p prize units are p * Bet * 100.
class PatternBingoCard : public BingoMath::CardIdentity {
public:
    static constexpr int32_t kBalls = 90;

    // The bet is read from *bet at every scoring; both outlive the card.
    PatternBingoCard(const uint32_t* bet, const RandomAlgorithm::DynamicDistributionWeighting& weighting);

    // The most one card can win, in prize units: the best of every marking of its cells, scored
    // as a card is.
    static int32_t MostPrize();

    bool HasBeenTriggerBonus() const { return false; }
    // Written out when first read after a scoring, as most deals never read them.
    const std::vector<int32_t>& vec_iWonPatternID() const {
        WriteLists();
        return m_vec_iWonPatternID;
    }
    const std::vector<int32_t>& vec_iPossiblePatternID() const {
        WriteLists();
        return m_vec_iPossiblePatternID;
    }
    const std::vector<int32_t>& vec_iPossiblePatternPos() const {
        WriteLists();
        return m_vec_iPossiblePatternPos;
    }
    int32_t iTotalWon() const { return m_iTotalWon; }
    int32_t iTotalPossible() const { return m_iTotalPossible; }
    int32_t iExtraBallCredit() const { return m_iExtraBallCredit; }
    int32_t iMatchCount() const { return m_iMatchCount; }
    int32_t iTotalPossibleDeductedCover() const { return iTotalPossibleDeductedCover_; }
    // The exact extra-ball credit per bet unit, rounded to three decimals.
    engine::Decimal dExtraBallCredit() const;
    // The same in thousandths.
    int64_t CreditThousandths() const { return creditThousandths_; }
    // What the whole credits above the exact credit add at the bet priced (hundredths), worked out
    // when read: the pricing of every card at every ball never needs it.
    double dRemainingMoney() const;
    const std::array<int32_t, 15>& ary_iCardNumber() const { return m_ary_iCardNumber; }
    const std::array<int32_t, 15>& ary_iCellPossible() const { return m_ary_iCellPossible; }
    const std::array<int32_t, 90>& ary_iBallPossibles() const { return m_arr_iBallPossible; }
    // Whether the number stands on the card.
    bool Holds(int32_t number) const {
        return number >= 1 && number <= kBalls && cellOf_[static_cast<size_t>(number)] >= 0;
    }

    // The cells the possible patterns of the last scoring lack, each once (bit c for cell c); the
    // gains stand at their numbers.
    uint32_t GainCells() const { return gainCells_; }
    // The same cells in ascending order with their numbers and gains, side by side: the best-number
    // search reads them without going from a cell to its number to its gain.
    struct Gain {
        int32_t number, gain;
    };
    const Gain* Gains() const { return gains_.data(); }
    size_t GainCount() const { return gainCount_; }
    bool HasWon(int32_t patternId) const { return (wonRows_ >> patternId & 1u) != 0; }

    // Fewer than 15 numbers: ignored.
    void SetCardNumber(const uint32_t* numbers, size_t count);
    // Marks each number of the list that stands on the card.
    void MarkNumbers(const std::vector<int32_t>& numbers) {
        // Without branches: a number off the card has bit 0.
        int32_t code = m_iCode, count = m_iMatchCount;
        for (int32_t n : numbers) {
            const auto at = static_cast<uint32_t>(n) < bitOf_.size() ? static_cast<size_t>(n) : 0;
            const int32_t bit = bitOf_[at];
            code |= bit;
            count += bit != 0;
        }
        m_iCode = code;
        m_iMatchCount = count;
    }
    // The same for a run of numbers.
    void MarkNumbers(const int32_t* numbers, size_t count) {
        int32_t code = m_iCode, marked = m_iMatchCount;
        for (size_t i = 0; i < count; ++i) {
            const auto at = static_cast<uint32_t>(numbers[i]) < bitOf_.size() ? static_cast<size_t>(numbers[i]) : 0;
            const int32_t bit = bitOf_[at];
            code |= bit;
            marked += bit != 0;
        }
        m_iCode = code;
        m_iMatchCount = marked;
    }
    // Marks the cells of a code and counts the balls that marked them, as MarkNumbers does.
    void AddMarks(int32_t code, int32_t count) {
        m_iCode |= code & 0x7FFF;
        m_iMatchCount += count;
    }
    // New whenever the numbers change.
    uint64_t NumbersStamp() const { return stamp_; }
    void Init();
    // Inline: an extra ball clears each card it scores again.
    void ClearMark() { Reset(); }
    // Marks the ball's cell when its number stands in the ball's column; each call counts.
    void FillBallToCheck(const BingoMath::PBBall& cBall) {
        if (cBall.m_iBallNumber <= 0 || cBall.m_iBallNumber > kBalls) return;
        const int32_t cell = cellOf_[static_cast<size_t>(cBall.m_iBallNumber)];
        if (cell < 0 || cell / 3 != cBall.m_iColumnID) return;
        m_iCode |= 1 << (14 - cell);
        ++m_iMatchCount;
    }
    int32_t CalculateCode() const { return m_iCode; }
    // Scores the marks; r_iExtraBallAmount: extra balls dealt so far (from the tenth on, no
    // possible pattern is counted).
    void CheckAllPattern(int32_t r_iExtraBallAmount);
    // What scoring again the same marks at a count below ten does beyond the scores it keeps.
    void ScoredAgain() const {
        if (wonRows_ >> kBingoPattern & 1u) RaiseBingo();
    }
    // The card's share of the next extra ball's price over the n balls left in the pool.
    void CalculateExtraBallCredit(int32_t r_iRemainBallCount);
    // The same, given Reciprocal(n * rate) for the rate of the card's weighting: a math pricing
    // its cards over one pool works that out once, or looks it up, rather than dividing per card.
    void CalculateExtraBallCredit(int32_t r_iRemainBallCount, uint64_t reciprocal);
    // The same at the card's bet and its weighting's rate as whole numbers, which a math pricing
    // all its cards reads once.
    void CalculateExtraBallCredit(int32_t r_iRemainBallCount, uint64_t reciprocal, int32_t bet, int64_t rtp) {
        if (bet <= 0 || r_iRemainBallCount <= 0 || rtp <= 0) {
            // No bet or no ball left to price over: no credit.
            creditThousandths_ = 0;
            m_iExtraBallCredit = 0;
            pricedBet_ = bet;
            return;
        }
        pricedBet_ = bet;
        // A card with nothing possible has no possible total and nothing covered: it comes out at
        // no credit and the whole credit above it, without a branch of its own.
        // The possible total is its prize units at the bet priced, as a scoring at that bet leaves it:
        // the units less what is covered, without dividing by the bet, in thousandths of a credit
        // (the scoring at this bet left it worked out).
        const int64_t num = bet == wholeBet_ ? wholeThousandths_ : WholeAt(bet) * 1000;
        const int64_t den = static_cast<int64_t>(r_iRemainBallCount) * rtp;
        // One quotient for both: the thousandths rounded half to even, and the whole credits of
        // whole / den truncated (the quotient of whole numbers this small is never a double's
        // rounding away from the next integer). |whole| * 1000 stays below 2^41.
        // Below zero is rare: the magnitude is taken apart, off the usual quotient's path.
        const auto quotient = [&](uint64_t magnitude) -> uint64_t {
            __extension__ typedef unsigned __int128 Wide;
            return reciprocal != 0 ? static_cast<uint64_t>((static_cast<Wide>(magnitude) * reciprocal) >> 64)
                                   : magnitude / static_cast<uint64_t>(den);
        };
        if (num < 0) [[unlikely]] {
            // Below zero the credit is none; the whole credits truncate toward zero.
            creditThousandths_ = 0;
            m_iExtraBallCredit = 1 - static_cast<int32_t>(quotient(static_cast<uint64_t>(-num)) / 1000);
            return;
        }
        const auto magnitude = static_cast<uint64_t>(num);
        uint64_t q = quotient(magnitude);
        // Rounded half to even without a branch: which way goes as good as at random.
        const uint64_t twice = 2 * (magnitude - q * static_cast<uint64_t>(den));
        const auto unit = static_cast<uint64_t>(den);
        const auto truncated = static_cast<int32_t>(q / 1000);
        q += static_cast<uint64_t>(twice > unit) | (static_cast<uint64_t>(twice == unit) & q & 1);
        creditThousandths_ = static_cast<int64_t>(q);
        m_iExtraBallCredit = truncated + 1;
    }
    // ceil(2^64 / den) for 2 <= den < 2^20: the high word of x times it is x / den, exactly, for
    // every x below 2^44.
    static uint64_t Reciprocal(int64_t den) { return ~uint64_t{0} / static_cast<uint64_t>(den) + 1; }

    static int32_t ConvertValueToIdx(int32_t iKeyValue);
    // The thousandths of num / den rounded half to even, den > 0.
    static int64_t RoundHalfEven(int64_t num, int64_t den);

private:
    // The id of the full card's pattern.
    static constexpr int32_t kBingoPattern = 16;
    static void RaiseBingo();
    void Reset();
    // The whole credits pricing at the bet divides over the pool, from the last scoring.
    int64_t WholeAt(int32_t bet) const {
        const int32_t covered = covered_;
        return int64_t{m_iTotalPossible} == int64_t{possibleUnits_} * bet * 100
                   ? (possibleUnits_ - covered) * 100
                   : (m_iTotalPossible - bet * covered * 100) / bet / 100 * 100;
    }
    // The gain of a number 1..90 by number; for any other, a spare entry no one reads.
    int32_t* BallAt(int32_t number) {
        return number >= 1 && number <= kBalls ? &m_arr_iBallPossible[static_cast<size_t>(number - 1)] : &spareBall_;
    }
    void WriteLists() const {
        if (listsStale_) WriteListsNow();
    }
    void WriteListsNow() const;

    int32_t m_iTotalWon = 0;
    int32_t m_iTotalPossible = 0;
    int32_t m_iExtraBallCredit = 0;
    int32_t m_iMatchCount = 0;
    int32_t m_iCode = 0;
    int32_t iTotalPossibleDeductedCover_ = 0;
    // The possible total of the last scoring in prize units (before the bet).
    int32_t possibleUnits_ = 0;
    int64_t creditThousandths_ = 0;
    // The bet of the last pricing.
    int32_t pricedBet_ = 0;
    // WholeAt(wholeBet_) in thousandths, kept by the scoring that found possible patterns at that
    // bet (0: none kept; a bet of 0 is never priced).
    int64_t wholeThousandths_ = 0;
    int32_t wholeBet_ = 0;
    // The reduced won patterns of the last scoring, bit p for pattern p.
    uint32_t wonRows_ = 0;
    uint32_t gainCells_ = 0;
    std::array<Gain, 15> gains_{};
    size_t gainCount_ = 0;
    // What the won patterns inside each listed possible one pay (prize units), summed.
    int32_t covered_ = 0;
    std::array<int32_t, 15> m_ary_iCardNumber{};
    std::array<int32_t, 15> m_ary_iCellPossible{};
    std::array<int32_t, 90> m_arr_iBallPossible{};
    int32_t spareBall_ = 0;
    std::array<int8_t, kBalls + 1> cellOf_{};
    // The mark bit of each number 0..127, 0 for a number not on the card.
    std::array<int16_t, 128> bitOf_{};
    uint64_t stamp_ = 0;
    // The listed possible patterns (bit p for pattern p), the marks they were found on, and
    // whether they are listed from the lowest id (past the ninth extra ball) or the highest.
    uint32_t listedPossible_ = 0;
    int32_t listedCode_ = 0;
    bool listedAscending_ = false;
    mutable std::vector<int32_t> m_vec_iWonPatternID, m_vec_iPossiblePatternID, m_vec_iPossiblePatternPos;
    mutable bool listsStale_ = false;
    const uint32_t* bet_;
    const RandomAlgorithm::DynamicDistributionWeighting* m_dynamicRTP;
    // Held by the card, so a scoring reads it without the guard of its first building.
    const ScoringPatterns* patterns_;
};

// Always inline: a call costs each card an extra ball scores again.
[[gnu::always_inline]] inline void PatternBingoCard::Reset() {
    m_iTotalWon = m_iTotalPossible = m_iExtraBallCredit = m_iMatchCount = m_iCode = possibleUnits_ = 0;
    listedPossible_ = 0;
    listsStale_ = true;
    // Gains are only ever written at the gain cells and their numbers, which the gains list: all
    // fifteen cells are cleared in a few wide stores, and the numbers of the list's first four
    // entries (all the pay table ever leaves) at a fixed count, where a pass over the gain cells
    // ends at random. An entry past the count is an older gain's, cleared again to no effect.
    m_ary_iCellPossible = {};
    for (size_t g = 0; g < 4; ++g) *BallAt(gains_[g].number) = 0;
    for (size_t g = 4; g < gainCount_; ++g) *BallAt(gains_[g].number) = 0;
    gainCells_ = 0;
    gainCount_ = 0;
    covered_ = 0;
    wonRows_ = 0;
    wholeBet_ = 0;
}

}  // namespace MathDLL_QLV009::Data
