#pragma once

#include "bingo/common/math/MathTypes.h"

#include <cstdint>

namespace BingoMath {

// What every title's math card carries besides its numbers and scores: fifteen cells, money to
// three decimals, its id among the title's cards and the bingo type of its last win.
class CardIdentity {
public:
    static constexpr int32_t CREDIT_DIGITS = 3;
    static constexpr int32_t kCells = 15;

    int32_t ID() const { return m_iID; }
    // A negative id is ignored.
    void SetID(int32_t id) {
        if (id >= 0) m_iID = id;
    }
    BingoType iBingoType() const { return m_iBingoType; }
    // A negative type is ignored.
    void SetiBingoType(BingoType type) {
        if (static_cast<int32_t>(type) >= 0) m_iBingoType = type;
    }

protected:
    int32_t m_iID = 0;
    BingoType m_iBingoType = BingoType::Normal;
};

}  // namespace BingoMath
