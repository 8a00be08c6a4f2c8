#pragma once

#include <cstdint>

namespace BingoMath {

// Stored in round records and sent to clients: do not renumber.
enum class BingoType : int32_t { Normal = 0, jackpot = 1, ExtraBall_0 = 30, ExtraBall_15 = 45 };
enum class NextExtralType : int32_t { Normal = 0, FreeBall = 1 };
enum class GameNowState : int32_t { GamePlaying = 0, GameEnd = 1, GameWild = 2 };

}  // namespace BingoMath
