#pragma once

#include <cstdint>

namespace RIZori {

// The model's record of one ball of a round: number (0 when empty), column, kind (0 dealt, 1
// extra) and ball index (0 to 29 dealt, 30 to 41 extra). The setters ignore values out of range.
struct PBBall {
    int32_t m_iBallNumber = 0;
    int32_t m_iColumnID = -1;
    int32_t m_iType = -1;
    int32_t m_iSeq = -1;

    void SetBallNumber(int32_t v) {
        if (v > 0) m_iBallNumber = v;
    }
    void SetColumnID(int32_t v) {
        if (v >= 0) m_iColumnID = v;
    }
    void SetType(int32_t v) {
        if (v >= 0) m_iType = v;
    }
    void SetSeq(int32_t v) {
        if (v >= 0) m_iSeq = v;
    }
    void Init() { *this = PBBall{}; }
};

}  // namespace RIZori
