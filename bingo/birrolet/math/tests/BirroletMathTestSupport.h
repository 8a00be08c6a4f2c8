#pragma once

#include "bingo/common/tests/ScriptedRng.h"

#include "bingo/birrolet/math/DynamicDistributionWeighting.h"
#include "bingo/birrolet/math/MathGameFeature_QLV004.h"
#include "bingo/birrolet/math/SpinResultData.h"
#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/PatternBingoCard.h"

namespace birrolettest {

using bingotest::ScriptedRng;

// The number at cell (column c, row r) of the test card: 12c + r + 1, so each column holds its
// own column's numbers.
inline uint32_t NumberAt(int32_t cell) { return static_cast<uint32_t>(12 * (cell / 3) + cell % 3 + 1); }

// A Birrolet card with the test card's numbers, scored at the given bet.
struct TestCard {
    MathDLL_QLV004::Data::SpinResultData play;
    MathDLL_QLV004::DynamicDistributionWeighting rtp{90};
    BingoMath::PatternBingoCard card{play, rtp, MathDLL_QLV004::MathGameFeature_QLV004::Table()};

    explicit TestCard(uint32_t bet = 1) {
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

}  // namespace birrolettest
