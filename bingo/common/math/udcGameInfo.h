#pragma once

#include "bingo/common/math/MathTypes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace BingoMath {

// The state of an unfinished round, written by the game server from its recovery record and read
// by the math's recovery.
struct udcGameInfo {
    explicit udcGameInfo(int32_t n)
        : m_ary_uiMultiplier(static_cast<size_t>(n)),
          m_iMaxUsedExtraCount(n),
          ary_iCardNumbers(60),
          ary_uiSelectedBalls(60),
          ary_bFreeBalls(static_cast<size_t>(n)),
          ary_bWildBall(static_cast<size_t>(n)) {
        m_vec_iDealingBall.reserve(60);
    }

    std::vector<int32_t> m_vec_iDealingBall;
    std::vector<uint32_t> m_ary_uiMultiplier;
    int32_t m_iMaxUsedExtraCount;
    GameNowState GameState = GameNowState::GamePlaying;
    std::vector<uint32_t> ary_iCardNumbers;
    std::vector<uint32_t> ary_uiSelectedBalls;
    std::vector<uint32_t> ary_uiNoneSelectedBalls;
    std::vector<bool> ary_bFreeBalls;
    std::vector<bool> ary_bWildBall;
    int32_t iExtraBallCount = 0;
    // Balls on no card that had joined the extra-ball pool (titles with dead balls).
    int32_t iCurrentAddDeadBallToListCount = 0;

    // The round's multipliers as a record that carries them gives them: its first ten extra balls'.
    std::vector<uint32_t> ary_uiMultiplier = std::vector<uint32_t>(10);

    std::vector<int32_t> ary_iDealingBalls() const { return m_vec_iDealingBall; }
    // The first ten of values become the multipliers; fewer leave the rest as they were.
    void SetMultiplier(const std::vector<uint32_t>& values) {
        std::copy_n(values.begin(), std::min(values.size(), ary_uiMultiplier.size()), ary_uiMultiplier.begin());
    }
    void SetDealingBalls(const std::vector<int32_t>& a) { m_vec_iDealingBall = a; }
};

}  // namespace BingoMath
