#pragma once

#include "bingo/common/math/PBBall.h"

#include <bit>
#include <cstdint>

namespace BingoMath {

class Utility {
public:
    // Column (number - 1) / 12; 0 for number 0.
    static void ClassifyBallNumber(int32_t iBallNumber, int32_t iType, int32_t iSeq, PBBall& cBall) {
        cBall.SetBallNumber(iBallNumber);
        cBall.SetColumnID(iBallNumber >= 1 ? (iBallNumber - 1) / 12 : 0);
        cBall.SetType(iType);
        cBall.SetSeq(iSeq);
    }
    // Ball sets as bit b - 1 for ball b. The k-th ball of a set (from 0, smallest first), or 0
    // when the set holds k or fewer.
    static int32_t NthBall(uint64_t balls, uint32_t k) {
        for (; k > 0 && balls != 0; --k) balls &= balls - 1;
        return balls == 0 ? 0 : std::countr_zero(balls) + 1;
    }
    // In a few operations: the target has no popcount instruction, and std::popcount would be a
    // library call.
    static int32_t BallCount(uint64_t balls) {
        balls = balls - ((balls >> 1) & 0x5555555555555555ull);
        balls = (balls & 0x3333333333333333ull) + ((balls >> 2) & 0x3333333333333333ull);
        return static_cast<int32_t>((((balls + (balls >> 4)) & 0x0F0F0F0F0F0F0F0Full) * 0x0101010101010101ull) >> 56);
    }
};

}  // namespace BingoMath
