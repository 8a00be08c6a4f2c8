#pragma once

#include "bingo/common/math/PBBall.h"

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
};

}  // namespace BingoMath
