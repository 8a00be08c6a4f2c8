#pragma once

#include "bingo/quenmoor/model/PBCard.h"

#include <cstdint>
#include <vector>

namespace qmodeltest {

// A card whose column c holds 12c + 1, 12c + 2, 12c + 3 in rows 0 to 2, so cell i holds
// 12 (i / 3) + i % 3 + 1.
inline int32_t NumberOfCell(int32_t cell) { return 12 * (cell / 3) + cell % 3 + 1; }

inline void FillCard(RIZori::Quenmoor::PBCard& card) {
    card.Init();
    for (int32_t cell = 0; cell < 15; ++cell)
        card.ary_tBingoCols()[static_cast<size_t>(cell / 3)].ary_iBalls[static_cast<size_t>(cell % 3)] =
            NumberOfCell(cell);
    card.SetCardNumber();
}

// Thirty dealt balls: the given cells' numbers at the given indexes, numbers off the card elsewhere.
inline std::vector<int32_t> Deal(const std::vector<std::pair<int32_t, int32_t>>& indexAndCell) {
    std::vector<int32_t> balls(30, 0);
    for (const auto& [index, cell] : indexAndCell) balls[static_cast<size_t>(index)] = NumberOfCell(cell);
    int32_t filler = 4;  // 4 to 12, 16 to 24, ... are on no row of the card
    for (auto& ball : balls) {
        if (ball) continue;
        ball = filler;
        filler += (filler % 12 == 0) ? 4 : 1;
    }
    return balls;
}

inline void Play(RIZori::Quenmoor::PBCard& card, const std::vector<int32_t>& balls, int32_t firstIndex = 0) {
    for (size_t i = 0; i < balls.size(); ++i) {
        RIZori::Quenmoor::PBBall ball;
        const int32_t index = firstIndex + static_cast<int32_t>(i);
        RIZori::Quenmoor::PBUtil::ClassifyBallNumber(balls[i], index < 30 ? 0 : 1, index, ball);
        if (index >= 30) card.ClearMark(index - 30);
        card.FillBallToCheck(ball);
    }
}

}  // namespace qmodeltest
