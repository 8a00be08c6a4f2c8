#pragma once

#include <array>
#include <cstdint>

namespace BingoMath {

// One round of a card's bonus game: the balls drawn in it and what it won, hundredths of a credit.
template <int32_t Balls>
struct BonusResultT {
    static constexpr int32_t BonusDrawnBallNum = Balls;
    std::array<int32_t, Balls> m_ary_iRoundDrawnBall{};
    int32_t m_iRoundTTLWin = 0;
    void Init() {
        m_ary_iRoundDrawnBall.fill(0);
        m_iRoundTTLWin = 0;
    }
};

}  // namespace BingoMath
