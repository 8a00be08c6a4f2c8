#pragma once

#include "bingo/common/math/CardIdentity.h"
#include "bingo/common/math/DynamicDistributionWeighting.h"
#include "bingo/common/math/IndependentRows.h"
#include "bingo/common/math/MathTypes.h"
#include "bingo/common/math/PBBall.h"
#include "bingo/common/math/PayTable.h"
#include "bingo/common/math/ScoredRows.h"
#include "bingo/host/MissionSystem.h"
#include "engine/runtime/Decimal.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace BingoMath {

// The math's bingo card: 15 cells, cell = column * 3 + row, the mask of a cell set bit 14 - cell.
// It is marked ball by ball and then scored in one call against its pay table. Money is in
// hundredths of a credit: p pay units are p * Bet * 100.
class PatternBingoCard : public CardIdentity {
public:
    static constexpr int32_t kBalls = 60;

    // The bet is read from the play record (its Bet) at every scoring.
    template <class SpinResult>
    PatternBingoCard(const SpinResult& r_clsSpinResultData, const DynamicDistributionWeighting& r_dynamicRTP,
                     const PayTable& payTable)
        : PatternBingoCard(&r_clsSpinResultData.Bet, r_dynamicRTP, payTable) {}
    PatternBingoCard(const uint32_t* bet, const DynamicDistributionWeighting& r_dynamicRTP, const PayTable& payTable);

    bool HasBeenTriggerBonus() const { return HasBeenTriggerBonus_; }
    const std::array<int32_t, 15>& ary_iCardNumber() const { return m_ary_iCardNumber; }
    // The pattern lists of the last scoring, written out when first read after it: a scoring
    // keeps its patterns as row sets, and most deals never read the lists.
    const std::vector<int32_t>& vec_iPossiblePatternID() const {
        WriteLists();
        return m_vec_iPossiblePatternID;
    }
    const std::vector<int32_t>& vec_iPossiblePatternPos() const {
        WriteLists();
        return m_vec_iPossiblePatternPos;
    }
    const std::vector<int32_t>& vec_iWonPatternID() const {
        WriteLists();
        return m_vec_iWonPatternID;
    }
    // Whether the last scoring left any pattern one ball short.
    bool HasPossible() const { return possibleRows_ != 0; }
    // Whether the last scoring won the table's whole-card pattern.
    bool HasWonBingo() const { return (wonRows_ & rows_->BingoRows()) != 0; }
    // Worked out in Decimal when first read after a scoring, as most deals never read it.
    const engine::Decimal& dExtraBallCredit() const;
    int32_t iTotalPossible() const { return m_iTotalPossible; }
    int32_t iTotalWon() const { return m_iTotalWon; }
    int32_t iTotalPossibleIncludeCover() const { return m_iTotalPossibleIncludeCover; }
    int32_t iMatchCount() const { return m_iMatchCount; }
    // The net possible pay per bet unit the price is worked from (the bonus valued at the
    // table's average), and the price rounded up to the next whole unit, in money.
    int32_t TotalPossibleNet() const { return pricedAfter_ < 0 ? 0 : static_cast<int32_t>(PerBet() / 100); }
    int32_t iExtraBallCredit() const;
    int32_t iCode() const { return m_iCode; }
    // A clear leaves the old gains in place; they are zeroed when the whole array is first read.
    const std::array<int32_t, 60>& ary_iBallPossibles() const {
        if (staleGains_ != 0) ZeroStaleGains();
        return m_arr_iBallPossible;
    }
    // ary_iBallPossibles()[b], without zeroing the stale gains.
    int32_t BallGainAt(size_t b) const { return (gainNumbers_ >> b & 1) != 0 ? m_arr_iBallPossible[b] : 0; }
    // Added in from the priced possible rows when first read after a scoring, as a deal never
    // reads them.
    const std::array<int32_t, 15>& ary_iCellPossible() const {
        if (cellRows_ != 0) WriteCellPaysNow();
        return m_ary_iCellPossible;
    }

    // n: extra balls drawn so far; past the table's lastPricedExtraBall only won patterns are scored.
    void CheckAllPattern(int32_t n);
    // CheckAllPattern(n) on every card k with inPlay[k] and fewestMarks marks or more; the sum of
    // their iTotalPossibleIncludeCover.
    static int32_t ScoreCards(std::vector<PatternBingoCard>& cards, const std::array<bool, 4>& inPlay,
                              int32_t fewestMarks, int32_t n);
    // The same for cards that keep their scores from ball to ball: a card scored under the marks,
    // bet and RTP it has now, with n on the same side of the last priced extra ball, keeps its
    // scoring, brought to n (its credit and the whole-card event, as scoring it again would give
    // them); the others are cleared and scored again.
    static int32_t RescoreCards(std::vector<PatternBingoCard>& cards, const std::array<bool, 4>& inPlay,
                                int32_t fewestMarks, int32_t n);
    // RescoreCards when the caller knows that only the cards of `marked` (bit k for card k) may
    // have new marks and that every other card was scored under the bet and RTP it has now, with
    // n on the same side of the last priced extra ball: those are brought to n unchecked.
    static int32_t RescoreMarkedCards(std::vector<PatternBingoCard>& cards, const std::array<bool, 4>& inPlay,
                                      int32_t fewestMarks, int32_t n, uint32_t marked);
    // Inline, as every deal clears every card in play.
    void ClearMark() {
        ClearScore();
        m_iMatchCount = 0;
        m_iCode = 0;
    }
    // What a scoring worked out, the marks kept: a card marked ball by ball keeps its marks
    // across extra balls and is scored again.
    void ClearScore() {
        ClearTotals();
        wonRows_ = possibleRows_ = 0;
        listsStale_ = true;
        ClearCellFigures();
        HasBeenTriggerBonus_ = false;
        scored_ = false;
    }
    // Marks the ball's cell when its number is on the card in the ball's column.
    void FillBallToCheck(const PBBall& cBall) {
        if (cBall.m_iBallNumber <= 0 || cBall.m_iBallNumber > kBalls || cBall.m_iColumnID < 0 || cBall.m_iColumnID > 4)
            return;
        const int32_t cell = cellOf_[static_cast<size_t>(cBall.m_iBallNumber)];
        if (cell < 0 || cell / 3 != cBall.m_iColumnID) return;
        m_iCode |= 1 << (14 - cell);
        ++m_iMatchCount;
    }
    // Marks a cell that no ball matched (a bonus game's expanding cell): it counts in patterns,
    // not in the match count.
    void ExpandCell(int32_t cell) {
        if (cell < 0 || cell >= kCells) return;
        m_iCode |= 1 << (14 - cell);
    }
    // Bit n - 1 set for each number that may hold a gain; every other number's gain is 0.
    uint64_t GainNumbers() const { return gainNumbers_; }
    // Adds each positive per-ball gain into all[number - 1] (a number counts once).
    void AddBallGainsTo(std::array<int32_t, 60>& all) const {
        for (uint64_t bits = gainNumbers_; bits != 0; bits &= bits - 1) {
            const auto b = static_cast<size_t>(std::countr_zero(bits));
            const int32_t gain = m_arr_iBallPossible[b];
            all[b] += gain > 0 ? gain : 0;
        }
    }
    // The same as FillBallToCheck for a ball classified from its number (column (n - 1) / 12).
    // The new marks' table entry is asked for here: a card marked one ball at a time is scored
    // next, alone, and would wait on it.
    void MarkNumber(int32_t number) {
        if (number <= 0 || number > kBalls) return;
        const int32_t cell = markCell_[static_cast<size_t>(number)];
        if (cell < 0) return;
        m_iCode |= 1 << (14 - cell);
        ++m_iMatchCount;
        independent_->Prefetch(m_iCode);
    }
    // The cell bit a ball of this number marks (MarkNumber's), 0 when it marks none.
    int32_t MarkBitOf(int32_t number) const {
        if (number <= 0 || number > kBalls) return 0;
        const int32_t cell = markCell_[static_cast<size_t>(number)];
        return cell < 0 ? 0 : 1 << (14 - cell);
    }
    // Marks a set of cells at once, each counted as one match.
    void MarkCells(int32_t cells) {
        m_iCode |= cells;
        m_iMatchCount += BitCount(static_cast<uint32_t>(cells));
    }
    // Marks the cells a run of balls marks and counts the balls, as marking each in turn would.
    void AddMarks(int32_t cells, int64_t balls) {
        m_iCode |= cells & ((1 << kCells) - 1);
        m_iMatchCount += static_cast<int32_t>(balls);
    }
    // New whenever the numbers change.
    uint64_t NumbersStamp() const { return stamp_; }
    // The cell a ball of each number 0..60 marks (MarkNumber's), -1 for none.
    const std::array<int8_t, 61>& MarkCellOfNumbers() const { return markCell_; }
    // The set bits of a word, in a few operations (the target need not count them in one).
    static int32_t BitCount(uint32_t v) {
        v = v - ((v >> 1) & 0x55555555u);
        v = (v & 0x33333333u) + ((v >> 2) & 0x33333333u);
        return static_cast<int32_t>((((v + (v >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
    }
    // Fewer than 15 numbers: ignored.
    void SetCardNumber(const uint32_t* numbers, size_t count);
    void SetCardNumber(const std::vector<uint32_t>& numbers) { SetCardNumber(numbers.data(), numbers.size()); }
    void Init();
    // The bonus value in money when a bonus pattern is one ball short and the bonus not yet
    // triggered; 0 otherwise.
    int32_t CheckBonusValue() const {
        if ((possibleRows_ & rows_->TriggerRows()) != 0 && !HasBeenTriggerBonus_)
            return static_cast<int32_t>(Money(payTable_->unitBonusAvgPay));
        return 0;
    }

    // The credit of perBet hundredths over the 30 - n balls left at an RTP percentage, in bet
    // units, rounded to three places with ties to even.
    static engine::Decimal CreditOf(int64_t perBet, int32_t rtp, int32_t n);
    // -1 for a value with more than one bit set.
    static int32_t ConvertValueToIdx(int32_t iKeyValue);

    // For a math that knows which cards a ball changed: a card it knows keeps its scoring (scored
    // under the marks, bet and RTP it has now, n on the same side of the last priced extra ball)
    // brought to n as RescoreCards would bring it, without checking it again.
    // Inline, as such a math keeps every card the ball did not mark at each ball: a few stores. A
    // credit is worked out from the pricing's sums and the count when read, so a new count is
    // the one store.
    void KeepScoringAfter(int32_t n) {
        if (wonRows_ != 0) {
            m_iBingoType = BingoType::Normal;
            if ((wonRows_ & rows_->BingoRows()) != 0)
                Tormelis::MissionSystem::MissionEventManager(Tormelis::MissionSystem::MissionType::Bingo,
                                                             payTable_->gameType);
        }
        if (possiblePriced_) pricedAfter_ = n;
    }
    // For such a card past the last priced extra ball: the figures and the whole-card event a
    // scoring of its marks with nothing priced would give (its won patterns stand, its possible
    // ones are kept as found and pay nothing), without scoring it again.
    void DropPossible();

private:
    using Rows = ScoredRows::Rows;
    // The cells' pays back to none and the ball gains marked stale.
    void ClearCellFigures() {
        // Zeroed whole by assignment (a few wide stores): cheaper than a store per entry set,
        // whose count a scored card runs to a dozen or more.
        if (paidCells_ != 0) m_ary_iCellPossible = {};
        paidCells_ = 0;
        cellRows_ = 0;
        staleGains_ |= gainNumbers_;
        gainNumbers_ = 0;
    }

    struct Scoring;
    Scoring ScoringNow() const;
    void ScoreWith(const Scoring& scoring, int32_t n);
    bool KeepsScoring(const Scoring& scoring, int32_t n) const;
    void KeepScoringFor(int32_t n);
    static int32_t ScoreInPlay(std::vector<PatternBingoCard>& cards, const std::array<bool, 4>& inPlay,
                               int32_t fewestMarks, int32_t n, bool keepUnchanged, uint32_t unchecked);
    void ClearTotals() {
        m_iTotalWon = 0;
        m_iTotalPossible = 0;
        m_iTotalPossibleIncludeCover = 0;
        creditFor_ = kNoCredit;
        pricedAfter_ = -1;
    }
    // The net possible pay per bet unit, in hundredths, of the last pricing: worked out from its
    // sums when read, as most scorings never read it.
    int64_t PerBet() const {
        const int64_t unit = scoredBet_ * 100;
        if (scoredBet_ != 0 && m_iTotalPossible == possibleUnits_ * unit) {
            // Every term is a whole number of units times the bet: the quotient is exact.
            return netUnits_ * 100;
        }
        // The possible total did not fit: the card works from what it holds.
        const int64_t net = m_iTotalPossible - (possibleUnits_ - netUnits_) * unit;
        return scoredBet_ != 0 ? net / scoredBet_ / 100 * 100 : 0;
    }
    // The lists from the row sets: won and priced possible rows from the last row to the first,
    // unpriced possible rows (past the last priced extra ball) in table order.
    void WriteLists() const {
        if (listsStale_) WriteListsNow();
    }
    void WriteListsNow() const;
    void WriteCellPaysNow() const;
    void ZeroStaleGains() const {
        for (uint64_t bits = staleGains_; bits != 0; bits &= bits - 1)
            m_arr_iBallPossible[static_cast<size_t>(std::countr_zero(bits))] = 0;
        staleGains_ = 0;
    }
    int64_t Money(int64_t units) const { return units * static_cast<int64_t>(*bet_) * 100; }

    int32_t m_iTotalWon = 0;
    int32_t m_iTotalPossible = 0;
    int32_t m_iTotalPossibleIncludeCover = 0;
    // The count dExtraBallCredit_ was worked out for, kNoCredit when not since the last pricing.
    static constexpr int32_t kNoCredit = INT32_MIN;
    mutable int32_t creditFor_ = kNoCredit;
    // The extra balls taken at the last pricing or keep, -1 when the card was not priced.
    int32_t pricedAfter_ = -1;
    int32_t m_iMatchCount = 0;
    int32_t m_iCode = 0;
    std::array<int32_t, 15> m_ary_iCardNumber{};
    mutable std::array<int32_t, 15> m_ary_iCellPossible{};
    mutable std::array<int32_t, 60> m_arr_iBallPossible{};
    // Bit n - 1 for each number whose gain a scoring left and no later one wrote: it reads as 0.
    mutable uint64_t staleGains_ = 0;
    // Bit n - 1 for each number whose gain was written since the last clear, bit c for each cell
    // whose pay was; the others are 0.
    uint64_t gainNumbers_ = 0;
    mutable uint32_t paidCells_ = 0;
    // The priced possible rows whose pays are not yet added to their cells, and the marks they
    // are one cell short of.
    mutable Rows cellRows_ = 0;
    mutable int32_t cellCode_ = 0;
    mutable std::vector<int32_t> m_vec_iWonPatternID;
    mutable std::vector<int32_t> m_vec_iPossiblePatternID;
    mutable std::vector<int32_t> m_vec_iPossiblePatternPos;
    // The lists are not yet written for the row sets; the marks they were scored under, and
    // whether the possible rows were priced.
    mutable bool listsStale_ = false;
    int32_t scoredCode_ = 0;
    bool possiblePriced_ = true;
    // The cell of each number 1..60 on this card, -1 when absent; mirrors the columns.
    std::array<int8_t, 61> cellOf_{};
    // The cell a number's ball marks: its cell when that lies in the number's own column, else -1.
    std::array<int8_t, 61> markCell_{};
    uint64_t stamp_ = 0;
    const uint32_t* bet_;
    const DynamicDistributionWeighting* m_dynamicRTP;
    const PayTable* payTable_;
    const ScoredRows* rows_;
    const IndependentRows* independent_;
    // The last scoring's independent won and possible rows.
    Rows wonRows_ = 0, possibleRows_ = 0;
    // The last pricing's possible pays and its net pays (less the won pays they replace, with the
    // bonus value of each open bonus row), in pay units; the credit worked out from them.
    int64_t possibleUnits_ = 0, netUnits_ = 0;
    mutable engine::Decimal dExtraBallCredit_;
    bool HasBeenTriggerBonus_ = false;
    // Whether the figures are a scoring's (not cleared since), and the bet and RTP it was under.
    bool scored_ = false;
    int64_t scoredBet_ = 0;
    int32_t scoredRtp_ = 0;
};

}  // namespace BingoMath
