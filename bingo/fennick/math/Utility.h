#pragma once

#include "bingo/common/math/PBBall.h"

#include <cstdint>

namespace MathDLL_QLV007 {

class Utility {
public:
    // Column of a number 1 to 90 in five columns of eighteen: 1..18 column 0, up to 73..90 column 4.
    static int32_t ColumnOf(int32_t n) {
        if (n >= -17 && n <= 17) return 0;
        return n / 18 - (n % 18 == 0 ? 1 : 0);
    }
    static void ClassifyBallNumber(int32_t iBallNumber, int32_t iType, int32_t iSeq, BingoMath::PBBall& cBall) {
        cBall.SetColumnID(ColumnOf(iBallNumber));
        cBall.SetBallNumber(iBallNumber);
        cBall.SetType(iType);
        cBall.SetSeq(iSeq);
    }
};

}  // namespace MathDLL_QLV007
