#pragma once

#include "bingo/common/math/PatternBingoCard.h"
#include "bingo/common/tests/ScriptedRng.h"
#include "bingo/halvane/math/DynamicDistributionWeighting.h"
#include "bingo/halvane/math/MathGameFeature_QLV005.h"
#include "bingo/halvane/math/SpinResultData.h"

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

}  // namespace halvanetest
