#pragma once

#include "bingo/common/math/CardIdentity.h"
#include "bingo/common/math/MathTypes.h"
#include "bingo/common/math/PBBall.h"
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
    explicit PatternBingoCard(const uint32_t& bet) : bet_(&bet) {
        markCell_.fill(-1);
        Init();
    }

    bool HasBeenTriggerBonus() const { return false; }
    const std::vector<int32_t>& vec_iPossiblePatternID() const { return m_vec_iPossiblePatternID; }
    const std::vector<int32_t>& vec_iPossiblePatternPos() const { return m_vec_iPossiblePatternPos; }
    const std::vector<int32_t>& vec_iWonPatternID() const { return m_vec_iWonPatternID; }
    // Always zero: a card is not priced on its own.
    const engine::Decimal& dExtraBallCredit() const { return dExtraBallCredit_; }
    int32_t iTotalPossible() const { return m_iTotalPossible; }
    int32_t iTotalWon() const { return m_iTotalWon; }
    int32_t iTotalPossibleIncludeCover() const { return m_iTotalPossibleIncludeCover; }
    int32_t iMatchCount() const { return m_iMatchCount; }
    int32_t iCode() const { return m_iCode; }
    // Entry n - 1: what ball n would add to the card.
    const std::array<int32_t, kNumbers>& ary_iBallPossibles() const { return m_arr_iBallPossible; }
    const std::array<int32_t, kCells>& ary_iCellPossible() const { return m_ary_iCellPossible; }
    // The numbers whose ball figure the last scoring wrote, each once; every other figure is 0.
    const std::vector<int32_t>& GainNumbers() const { return gainNumbers_; }
    const std::array<int32_t, kCells>& ary_iCardNumber() const { return m_ary_iCardNumber; }
    const std::array<bool, kCells>& ary_bMatchNumber() const { return m_ary_bMatchNumber; }

    // The marks scored; n is the count of extra balls taken, from 10 on nothing is priced.
    void CheckAllPattern(int32_t r_iExtraBallAmount);
    // Marks the first row of the ball's column holding its number.
    void FillBallToCheck(const BingoMath::PBBall& cBall);
    // The same for a number, its column worked out from it.
    void MarkNumber(int32_t number) {
        if (number <= 0 || number > kNumbers) return;
        const int32_t cell = markCell_[static_cast<size_t>(number)];
        if (cell < 0) return;
        m_ary_bMatchNumber[static_cast<size_t>(cell)] = true;
        marks_ |= 1 << (14 - cell);
        ++m_iMatchCount;
    }
    // Marks every cell whose number is among the drawn ones (bit n - 1 of the set for number n),
    // as marking each drawn ball in turn would; a number drawn twice marks once.
    void MarkDrawn(const std::array<uint64_t, 2>& drawn) {
        // Only the card's drawn numbers are visited: about a third of its cells. A cell newly
        // marked counts as it is marked (a population count is a library call on this target).
        int32_t code = marks_, added = 0;
        for (size_t word = 0; word < drawn.size(); ++word)
            for (uint64_t hits = drawn[word] & numberMask_[word]; hits != 0; hits &= hits - 1) {
                const auto number = static_cast<size_t>(64 * word + static_cast<size_t>(std::countr_zero(hits)) + 1);
                const auto cell = static_cast<size_t>(markCell_[number]);
                const int32_t bit = 1 << (14 - cell);
                m_ary_bMatchNumber[cell] = true;
                added += (code & bit) == 0;
                code |= bit;
            }
        marks_ = code;
        m_iMatchCount += added;
    }
    // Fewer than 15 numbers: ignored. Column c's rows are entries 3c to 3c + 2.
    void SetCardNumber(const uint32_t* numbers, size_t count);
    void SetCardNumber(const std::vector<uint32_t>& numbers) { SetCardNumber(numbers.data(), numbers.size()); }
    void Init();
    void ClearMark();
    // The marks as a code (cell 0 the highest of 15 bits).
    int32_t CalculateCode() const { return marks_; }
    // -1 when more than one bit is set.
    static int32_t ConvertValueToIdx(int32_t iKeyValue);
    // Drops every later entry whose code lies inside an earlier kept one, after putting the
    // highest id first; positions (when given) go with their ids.
    static void SeparateIndependentPattern(std::vector<int32_t>& ids, std::vector<int32_t>* positions);

private:
    void InitialVariablesAndArray();
    void CalculateTotalWon();
    void CheckBingo() const;
    void CalculateTotalPossible();
    int32_t CalculateBallPossible(int32_t pattern);

    int32_t m_iTotalWon = 0;
    int32_t m_iTotalPossible = 0;
    int32_t m_iTotalPossibleIncludeCover = 0;
    int32_t m_iMatchCount = 0;
    int32_t m_iCode = 0;
    std::array<bool, kCells> m_ary_bMatchNumber{};
    // The same marks as a code, kept with them.
    int32_t marks_ = 0;
    std::array<int32_t, kCells> m_ary_iCardNumber{};
    std::array<int32_t, kCells> m_ary_iCellPossible{};
    std::array<int32_t, kNumbers> m_arr_iBallPossible{};
    std::vector<int32_t> m_vec_iWonPatternID;
    std::vector<int32_t> m_vec_iPossiblePatternID;
    std::vector<int32_t> m_vec_iPossiblePatternPos;
    std::vector<int32_t> gainNumbers_;
    // The cell a ball of each number marks (the first row of its column holding it), -1 for none.
    std::array<int8_t, kNumbers + 1> markCell_{};
    // The numbers that mark a cell of the card (bit n - 1 for number n).
    std::array<uint64_t, 2> numberMask_{};
    const uint32_t* bet_;
    engine::Decimal dExtraBallCredit_;
};

}  // namespace MathDLL_QLV007::Data
