#pragma once

#include "bingo/mirazel/math/DynamicDistributionWeighting.h"
#include "bingo/mirazel/math/PatternBingoCard.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mirazeltest {

// The number at cell (column c, row r) of the test card: 18c + r + 1, each in its own column.
inline uint32_t NumberAt(int32_t cell) { return static_cast<uint32_t>(18 * (cell / 3) + cell % 3 + 1); }

// A Mirazel card with the test card's numbers, scored at the given bet.
struct TestCard {
    uint32_t bet;
    MathDLL_QLV009::RandomAlgorithm::DynamicDistributionWeighting rtp{90};
    MathDLL_QLV009::Data::PatternBingoCard card{&bet, rtp};

    explicit TestCard(uint32_t b = 1) : bet(b) {
        card.Init();
        std::vector<uint32_t> numbers;
        for (int32_t cell = 0; cell < 15; ++cell) numbers.push_back(NumberAt(cell));
        card.SetCardNumber(numbers.data(), numbers.size());
    }
    // Marks every cell of the mask (cell 0 first) and scores after n extra balls.
    void Score(const std::string& mask, int32_t n = 0) {
        card.ClearMark();
        for (int32_t cell = 0; cell < 15; ++cell)
            if (mask[static_cast<size_t>(cell)] == '1') {
                BingoMath::PBBall ball;
                ball.m_iBallNumber = static_cast<int32_t>(NumberAt(cell));
                ball.m_iColumnID = cell / 3;
                card.FillBallToCheck(ball);
            }
        card.CheckAllPattern(n);
    }
};

}  // namespace mirazeltest
