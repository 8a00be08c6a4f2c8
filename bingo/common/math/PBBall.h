#pragma once

#include <cstddef>
#include <cstdint>

namespace BingoMath {

// The math's record of one drawn ball. Setters ignore invalid values.
struct PBBall {
    int32_t m_iBallNumber = 0;  // 0: empty slot
    int32_t m_iColumnID = -1;
    int32_t m_iType = -1;  // 0 dealt in the play, 1 counted in an extra-ball evaluation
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
    // Empty again; the sequence number stays.
    void Init() {
        m_iBallNumber = 0;
        m_iColumnID = -1;
        m_iType = -1;
    }
};

}  // namespace BingoMath
