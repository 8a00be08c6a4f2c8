#pragma once

#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/MathTypes.h"
#include "bingo/common/math/SeededStream.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace BingoMath {

// The three per-bet-level pools every title's free extra balls are paid from, fed by what players
// paid above the exact price. A title adds the chance it gives a ball on and the return (rtp, in
// percent) it feeds and draws them at. The pools live as long as the math object.
class FreeBallPools {
public:
    static constexpr int32_t BET_LEVEL = 3;

    // 0 below bet 4, 1 below bet 8, else 2.
    static int32_t BetLevel(uint32_t bet) { return bet < 4 ? 0 : bet < 8 ? 1 : 2; }
    const std::array<double, BET_LEVEL>& PreparePools() const { return m_ary_dPrepareCreditPool; }
    const std::array<double, BET_LEVEL>& RandomPools() const { return m_ary_dRandomFreeCreditPool; }
    // Everything ever added, per level.
    const std::array<double, BET_LEVEL>& TotalPools() const { return m_ary_dTTLFreeBallCredit; }

protected:
    // One of 0.00 .. 0.99: the seeded source's draw inline from its stream (stream: the source's
    // InlineDraws(), taken once), any other source's own call. With `single` the hundredth is the
    // nearest single-precision value (0.07 as 0.0700000003), as a title whose source hands back a
    // float draws it.
    static double DrawUniform(IRngGenerator& rng, SeededStream* stream, bool single = false) {
        const double u = stream != nullptr ? stream->Range(100) * 0.01 : rng.GenRanNumUniform();
        return single ? static_cast<double>(static_cast<float>(u)) : u;
    }

    // After an extra ball was taken: unless it was free, rtp percent of what its price was rounded
    // up by (hundredths) goes into its bet level's pool; that level's random pool becomes two
    // thirds of the pool.
    template <class Spin>
    void FeedPool(double dRemainingMoney, const Spin& play, double rtp) {
        const auto level = static_cast<size_t>(BetLevel(play.Bet));
        if (play.ExtraBallState != NextExtralType::FreeBall) {
            const double share = rtp * dRemainingMoney / 100;
            m_ary_dPrepareCreditPool[level] += share;
            m_ary_dTTLFreeBallCredit[level] += share;
        }
        m_ary_dRandomFreeCreditPool[level] = m_ary_dPrepareCreditPool[level] * 2 / 3;
    }

    // The ball on offer made free: rtp percent of its exact price leaves its level's pool.
    template <class Spin>
    void GiveFreeBall(Spin& play, double rtp) {
        play.ExtraBallState = NextExtralType::FreeBall;
        m_ary_dPrepareCreditPool[static_cast<size_t>(BetLevel(play.Bet))] -= play.dExtraballCreditTrue() * rtp / 100;
    }

    // The chance of the random pool over the price: a ball that costs nothing is free; otherwise
    // one draw, and the ball is free when it falls below the pool's share of the price.
    template <class Spin>
    void GetFreeBallOnPoolShare(IRngGenerator& rng, SeededStream* stream, Spin& play, double rtp,
                                bool singlePrecisionDraw = false) {
        if (play.uiExtraballCredit == 0) {
            play.ExtraBallState = NextExtralType::FreeBall;
            return;
        }
        const auto level = static_cast<size_t>(BetLevel(play.Bet));
        const double u = DrawUniform(rng, stream, singlePrecisionDraw);
        const double pool = m_ary_dRandomFreeCreditPool[level];
        if (!(pool > 0) || !(u < pool / play.uiExtraballCredit)) return;
        GiveFreeBall(play, rtp);
    }

    std::array<double, BET_LEVEL> m_ary_dRandomFreeCreditPool{};
    std::array<double, BET_LEVEL> m_ary_dPrepareCreditPool{};
    std::array<double, BET_LEVEL> m_ary_dTTLFreeBallCredit{};
};

}  // namespace BingoMath
