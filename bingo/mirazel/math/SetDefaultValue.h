#pragma once

#include <cstdint>

namespace MathDLL_QLV009 {

// The dead-ball settings of the extra-ball pool: how many of the balls on no card join the pool
// once the round's possible win reaches each level, and the most per round.
struct SetDefaultValue {
    int32_t iLEVEL_1_ADDBALLCOUNT = 1;
    int32_t iLEVEL_2_ADDBALLCOUNT = 2;
    int32_t iLEVEL_1_POSSIBLE = 800;
    int32_t iLEVEL_2_POSSIBLE = 1200;
    int32_t iDEAD_BALL_COUNT = 2;

    int32_t iLevel_1_AddBallCount() const { return iLEVEL_1_ADDBALLCOUNT; }
    int32_t iLevel_2_AddBallCount() const { return iLEVEL_2_ADDBALLCOUNT; }
    int32_t iLevel_1_Possible() const { return iLEVEL_1_POSSIBLE; }
    int32_t iLevel_2_Possible() const { return iLEVEL_2_POSSIBLE; }
    int32_t iTotalDeadBallCount() const { return iDEAD_BALL_COUNT; }
};

}  // namespace MathDLL_QLV009
