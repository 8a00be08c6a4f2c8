#pragma once

#include "bingo/common/math/MathTypes.h"
#include "bingo/common/math/PBBall.h"
#include "engine/runtime/Decimal.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace MathDLL_QLV007::Data {

// One of Fennick's twelve math cards: 15 numbers (cell = column * 3 + row), marked ball by ball
// and scored in one call against the twenty patterns. Won and possible totals are in hundredths
// of a credit (prize x bet x 100); the cell and ball figures in plain prize multiples.
class PatternBingoCard {
public:
    static constexpr int32_t CREDIT_DIGITS = 3;
    static constexpr int32_t kCells = 15;
    static constexpr int32_t kNumbers = 90;

    // The bet is read from the play record at every scoring.
    explicit PatternBingoCard(const uint32_t& bet) : bet_(&bet) { Init(); }

    int32_t ID() const { return m_iID; }
    void SetID(int32_t id) {
        if (id >= 0) m_iID = id;
    }
    bool HasBeenTriggerBonus() const { return false; }
    const std::vector<int32_t>& vec_iPossiblePatternID() const { return m_vec_iPossiblePatternID; }
    const std::vector<int32_t>& vec_iPossiblePatternPos() const { return m_vec_iPossiblePatternPos; }
    const std::vector<int32_t>& vec_iWonPatternID() const { return m_vec_iWonPatternID; }
    BingoMath::BingoType iBingoType() const { return m_iBingoType; }
    void SetiBingoType(BingoMath::BingoType type) {
        if (static_cast<int32_t>(type) >= 0) m_iBingoType = type;
    }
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
    const std::array<int32_t, kCells>& ary_iCardNumber() const { return m_ary_iCardNumber; }
    const std::array<bool, kCells>& ary_bMatchNumber() const { return m_ary_bMatchNumber; }

    // The marks scored; n is the count of extra balls taken, from 10 on nothing is priced.
    void CheckAllPattern(int32_t r_iExtraBallAmount);
    // Marks the first row of the ball's column holding its number.
    void FillBallToCheck(const BingoMath::PBBall& cBall);
    // The same for a number, its column worked out from it.
    void MarkNumber(int32_t number);
    // Fewer than 15 numbers: ignored. Column c's rows are entries 3c to 3c + 2.
    void SetCardNumber(const uint32_t* numbers, size_t count);
    void SetCardNumber(const std::vector<uint32_t>& numbers) { SetCardNumber(numbers.data(), numbers.size()); }
    void Init();
    void ClearMark();
    int32_t CalculateCode() const;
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

    int32_t m_iID = 0;
    int32_t m_iTotalWon = 0;
    int32_t m_iTotalPossible = 0;
    int32_t m_iTotalPossibleIncludeCover = 0;
    int32_t m_iMatchCount = 0;
    int32_t m_iCode = 0;
    std::array<bool, kCells> m_ary_bMatchNumber{};
    std::array<int32_t, kCells> m_ary_iCardNumber{};
    std::array<int32_t, kCells> m_ary_iCellPossible{};
    std::array<int32_t, kNumbers> m_arr_iBallPossible{};
    std::vector<int32_t> m_vec_iWonPatternID;
    std::vector<int32_t> m_vec_iPossiblePatternID;
    std::vector<int32_t> m_vec_iPossiblePatternPos;
    // The cell a ball of each number marks (the first row of its column holding it), -1 for none.
    std::array<int8_t, kNumbers + 1> markCell_{};
    BingoMath::BingoType m_iBingoType = BingoMath::BingoType::Normal;
    const uint32_t* bet_;
    engine::Decimal dExtraBallCredit_;
};

}  // namespace MathDLL_QLV007::Data
