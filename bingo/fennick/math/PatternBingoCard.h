#pragma once

#include "bingo/common/math/CardIdentity.h"
#include "bingo/common/math/MathTypes.h"
#include "bingo/common/math/PBBall.h"
#include "bingo/common/math/ScoredRows.h"
#include "engine/runtime/Decimal.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace MathDLL_QLV007::Data {

// One of Fennick's twelve math cards: 15 numbers (cell = column * 3 + row), marked ball by ball
// and scored in one call against the twenty patterns. Won and possible totals are in hundredths
// of a credit (prize x bet x 100); the cell and ball figures in plain prize multiples.
class PatternBingoCard : public BingoMath::CardIdentity {
public:
    static constexpr int32_t kNumbers = 90;

    // The bet is read from the play record at every scoring.
    explicit PatternBingoCard(const uint32_t& bet) : bet_(&bet), rows_(&ScoredPatterns()) {
        markCell_.fill(-1);
        Init();
    }

    bool HasBeenTriggerBonus() const { return false; }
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
    // Whether the last scoring won the whole card.
    bool HasWonBingo() const { return wonBingo_; }
    // The pay table compiled for scoring by masks (every pattern is scored: row r is pattern r).
    static const BingoMath::ScoredRows& ScoredPatterns();
    // Always zero: a card is not priced on its own.
    const engine::Decimal& dExtraBallCredit() const { return dExtraBallCredit_; }
    int32_t iTotalPossible() const { return m_iTotalPossible; }
    int32_t iTotalWon() const { return m_iTotalWon; }
    int32_t iTotalPossibleIncludeCover() const { return m_iTotalPossibleIncludeCover; }
    int32_t iMatchCount() const { return m_iMatchCount; }
    int32_t iCode() const { return m_iCode; }
    // Entry n - 1: what ball n would add to the card, summed from the cell gains when first read
    // after they change: the scoring keeps a figure per cell, and most deals never read these.
    const std::array<int32_t, kNumbers>& ary_iBallPossibles() const {
        WriteBallFigures();
        return m_arr_iBallPossible;
    }
    // What each cell's possible patterns pay, written out when read: the round never reads it.
    const std::array<int32_t, kCells>& ary_iCellPossible() const;
    // Bit n - 1 (of 128) for each number whose ball figure a scoring wrote; every other figure is 0.
    const std::array<uint64_t, 2>& GainNumbers() const {
        WriteBallFigures();
        return gainNumbers_;
    }
    // What the number in each cell would add to the card (set only in GainCells()), and bit c for
    // each cell whose gain a scoring wrote: the cells of possible patterns' missing numbers, each
    // holding a number 1..90.
    const std::array<int32_t, kCells>& ary_iCellGain() const { return cellGain_; }
    uint32_t GainCells() const { return gainCells_; }
    // Whether a number stands in two cells or more: its ball figure is then the sum of their gains.
    bool RepeatsNumbers() const { return repeats_; }
    const std::array<int32_t, kCells>& ary_iCardNumber() const { return m_ary_iCardNumber; }
    // From the marks, as they are kept as a code.
    const std::array<bool, kCells>& ary_bMatchNumber() const {
        for (size_t cell = 0; cell < kCells; ++cell) m_ary_bMatchNumber[cell] = (marks_ >> (14 - cell) & 1) != 0;
        return m_ary_bMatchNumber;
    }

    // The marks scored; n is the count of extra balls taken, from 10 on nothing is priced.
    void CheckAllPattern(int32_t r_iExtraBallAmount);
    // The figures scoring these marks again with nothing priced (from the tenth extra ball on)
    // would give, on a card scored with them: the won patterns stand, the possible ones are kept as
    // found and pay nothing. The whole-card event the scoring would raise is the caller's.
    void DropPossible();
    // Whether the card's figures are what marking `code` afresh and scoring it after n extra balls
    // would give: the marks were set in one go and scored at the same bet and pricing.
    bool ScoredAs(int32_t code, int32_t n) const {
        return scored_ && marks_ == code && m_iMatchCount == BitCount(static_cast<uint32_t>(code)) &&
               scoredBet_ == *bet_ && possiblePriced_ == (n <= 9);
    }
    // Marks the first row of the ball's column holding its number.
    void FillBallToCheck(const BingoMath::PBBall& cBall);
    // The same for a number, its column worked out from it.
    void MarkNumber(int32_t number) {
        if (number <= 0 || number > kNumbers) return;
        const int32_t cell = markCell_[static_cast<size_t>(number)];
        if (cell < 0) return;
        marks_ |= 1 << (14 - cell);
        ++m_iMatchCount;
    }
    // Marks a set of cells (bit 14 - cell), each newly marked one counted as a match, as marking
    // their numbers' balls in turn would; a cell marked twice counts once.
    void MarkCells(int32_t cells) {
        const auto added = static_cast<uint32_t>(cells & ~marks_ & ((1 << kCells) - 1));
        marks_ |= static_cast<int32_t>(added);
        m_iMatchCount += BitCount(added);
    }
    // The cell a ball of each number marks (the first row of its column holding it), -1 for none.
    const std::array<int8_t, kNumbers + 1>& MarkCellOfNumbers() const { return markCell_; }
    // The set bits of a word in a few operations (a population count is a library call on this target).
    static int32_t BitCount(uint32_t v) {
        v = v - ((v >> 1) & 0x55555555u);
        v = (v & 0x33333333u) + ((v >> 2) & 0x33333333u);
        return static_cast<int32_t>((((v + (v >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
    }
    // Fewer than 15 numbers: ignored. Column c's rows are entries 3c to 3c + 2.
    void SetCardNumber(const uint32_t* numbers, size_t count);
    void SetCardNumber(const std::vector<uint32_t>& numbers) { SetCardNumber(numbers.data(), numbers.size()); }
    void Init();
    void ClearMark();
    // ClearMark and MarkCells(cells), in one go.
    void MarkAfresh(int32_t cells);
    // The marks as a code (cell 0 the highest of 15 bits).
    int32_t CalculateCode() const { return marks_; }
    // -1 when more than one bit is set.
    static int32_t ConvertValueToIdx(int32_t iKeyValue);
    // Drops every later entry whose code lies inside an earlier kept one, after putting the
    // highest id first; positions (when given) go with their ids.
    static void SeparateIndependentPattern(std::vector<int32_t>& ids, std::vector<int32_t>* positions);

private:
    using Rows = BingoMath::ScoredRows::Rows;

    void InitialVariablesAndArray();
    // The cells' gains back to none.
    void ClearCellFigures();
    void WriteLists() const {
        if (listsStale_) WriteListsNow();
    }
    void WriteListsNow() const;
    void WriteBallFigures() const {
        if (ballFiguresStale_) WriteBallFiguresNow();
    }
    void WriteBallFiguresNow() const;

    const uint32_t* bet_;
    const BingoMath::ScoredRows* rows_;
    int32_t m_iTotalWon = 0;
    int32_t m_iTotalPossible = 0;
    int32_t m_iTotalPossibleIncludeCover = 0;
    int32_t m_iMatchCount = 0;
    int32_t m_iCode = 0;
    // The marks as a code.
    int32_t marks_ = 0;
    std::array<int32_t, kCells> m_ary_iCardNumber{};
    std::array<int32_t, kCells> cellGain_{};
    uint32_t gainCells_ = 0;
    // Whether the ball figures (below) are to be summed again from the cell gains.
    mutable bool ballFiguresStale_ = false;
    bool repeats_ = false;
    // The last scoring's won rows (independent) and possible rows (independent when priced), the
    // marks they were found under, and whether the lists are still to be written from them.
    Rows wonRows_ = 0, possibleRows_ = 0;
    // Whether the won rows hold the whole card's, kept with them: the cards a ball leaves as they
    // are are asked at every step.
    bool wonBingo_ = false;
    int32_t scoredCode_ = 0;
    bool possiblePriced_ = true;
    mutable bool listsStale_ = false;
    // Scored since the last clear, at this bet.
    bool scored_ = false;
    uint32_t scoredBet_ = 0;
    // What scoring does not touch, after what it does: a round reads few of the card's lines.
    mutable std::array<bool, kCells> m_ary_bMatchNumber{};
    mutable std::array<int32_t, kCells> m_ary_iCellPossible{};
    // The ball figures as the cell gains last gave them.
    mutable std::array<int32_t, kNumbers> m_arr_iBallPossible{};
    mutable std::array<uint64_t, 2> gainNumbers_{};
    mutable std::vector<int32_t> m_vec_iWonPatternID;
    mutable std::vector<int32_t> m_vec_iPossiblePatternID;
    mutable std::vector<int32_t> m_vec_iPossiblePatternPos;
    // The cell a ball of each number marks (the first row of its column holding it), -1 for none.
    std::array<int8_t, kNumbers + 1> markCell_{};
    const engine::Decimal dExtraBallCredit_;
};

}  // namespace MathDLL_QLV007::Data
