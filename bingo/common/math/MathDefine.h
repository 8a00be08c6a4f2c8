#pragma once

#include "bingo/common/math/MathTypes.h"

#include <array>
#include <cstdint>

namespace BingoMath {

// The build facts the pattern-bingo titles' math shares: release math, twelve numbers per card
// column to select from, no mega-bingo multiplier.
class MathDefine {
public:
    enum class MathVersion : int32_t { Release = 0, Emulator = 1 };
    using BingoType = BingoMath::BingoType;

    static constexpr MathVersion BuildVersion = MathVersion::Release;
    static constexpr std::array<int32_t, 5> m_arr_iRowSelectNum{12, 12, 12, 12, 12};
    static constexpr uint32_t MEGA_BINGO_MULTIPLIER = 0;
};

}  // namespace BingoMath
