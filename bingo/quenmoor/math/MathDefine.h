#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace MathDLL_QLV003 {

class MathDefine {
public:
    enum class MathVersion : int32_t { Release = 0, Emulator = 1 };
    enum class BingoType : int32_t { Normal = 0, jackpot = 1, ExtraBall_0 = 30, ExtraBall_15 = 45 };

    static constexpr MathVersion BuildVersion = MathVersion::Release;
    static constexpr std::array<int32_t, 5> m_arr_iRowSelectNum{12, 12, 12, 12, 12};
    static constexpr uint32_t MEGA_BINGO_MULTIPLIER = 0;
};

enum class NextExtralType : int32_t { Normal = 0, FreeBall = 1 };
enum class GameNowState : int32_t { GamePlaying = 0, GameEnd = 1, GameWild = 2 };

}  // namespace MathDLL_QLV003
