/*
 * Compile-time settings of this math, above all which build MathObjectFactory::Create asks for,
 * with the shared bingo types brought into its namespace.
 */
#pragma once

#include "bingo/common/math/MathTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace MathDLL_QLV003 {

class MathDefine {
public:
    enum class MathVersion : int32_t { Release = 0, Emulator = 1 };
    using BingoType = BingoMath::BingoType;

    // CreateFor takes the build as an argument, so it can make the other one regardless of this.
    static constexpr MathVersion BuildVersion = MathVersion::Release;
    static constexpr std::array<int32_t, 5> m_arr_iRowSelectNum{12, 12, 12, 12, 12};
    static constexpr uint32_t MEGA_BINGO_MULTIPLIER = 0;
};

using BingoMath::GameNowState;
using BingoMath::NextExtralType;

}  // namespace MathDLL_QLV003
