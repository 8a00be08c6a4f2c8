#pragma once

#include "bingo/common/math/DynamicDistributionWeighting.h"
#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/MathTypes.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace BingoMath {

// Decides whether the next extra ball is free, from per-bet-tier pools fed by what players paid
// above the exact extra-ball price. The pools live as long as the math object. Spin: the title's
// play record (Bet, uiExtraballCredit, dExtraballCreditTrue, ExtraBallState).
template <class Spin>
class FreeBallAlgorithm {
public:
    static constexpr int32_t BET_LEVEL = 3;

    FreeBallAlgorithm(IRngGenerator& rng, const DynamicDistributionWeighting& r_dynamicRTP)
        : m_Rng(&rng), m_dynamicRTP(&r_dynamicRTP) {}

    // After an extra ball was taken, with what its price was rounded up by (hundredths).
    void AddRemainingCreditIntoPool(double dRemainingMoney, const Spin& play) {
        const auto t = static_cast<size_t>(BetTier(play.Bet));
        if (play.ExtraBallState != NextExtralType::FreeBall) {
            const double share = m_dynamicRTP->iGameRTP() * dRemainingMoney / 100;
            m_ary_dPrepareCreditPool[t] += share;
            m_ary_dTTLFreeBallCredit[t] += share;
        }
        m_ary_dRandomFreeCreditPool[t] = m_ary_dPrepareCreditPool[t] * 2 / 3;
    }

    // Sets the play's ExtraBallState to FreeBall when the next extra ball is given. The chance is
    // highest (one half) at a price of 11 bets and falls off on both sides; a well-filled pool
    // gives the ball anyway.
    void GetFreeBall(int32_t, Spin& play) {
        if (play.uiExtraballCredit == 0) {
            play.ExtraBallState = NextExtralType::FreeBall;
            return;
        }
        const auto t = static_cast<size_t>(BetTier(play.Bet));
        const double u = m_Rng->GenRanNumUniform();
        if (m_ary_dRandomFreeCreditPool[t] <= 0) return;
        // The price in whole bets (integer division, as the price is whole credits) less 11.
        const int64_t bet = play.Bet == 0 ? 1 : play.Bet;
        const int64_t x = static_cast<int64_t>(play.uiExtraballCredit / 100) / bet - 11;
        const double p = 0.5 * std::exp(-0.05 * static_cast<double>(x * x));
        if (!(u < p) && !(m_ary_dPrepareCreditPool[t] > 20.0 * play.uiExtraballCredit)) return;
        play.ExtraBallState = NextExtralType::FreeBall;
        m_ary_dPrepareCreditPool[t] -= play.dExtraballCreditTrue() * m_dynamicRTP->iGameRTP() / 100;
    }

    // 0 below bet 4, 1 below bet 8, else 2.
    static int32_t BetTier(uint32_t bet) { return bet < 4 ? 0 : bet < 8 ? 1 : 2; }
    const std::array<double, 3>& PreparePools() const { return m_ary_dPrepareCreditPool; }
    const std::array<double, 3>& RandomPools() const { return m_ary_dRandomFreeCreditPool; }
    // Everything ever added, per tier.
    const std::array<double, 3>& TotalPools() const { return m_ary_dTTLFreeBallCredit; }

private:
    IRngGenerator* m_Rng;
    std::array<double, 3> m_ary_dRandomFreeCreditPool{};
    std::array<double, 3> m_ary_dPrepareCreditPool{};
    std::array<double, 3> m_ary_dTTLFreeBallCredit{};
    const DynamicDistributionWeighting* m_dynamicRTP;
};

}  // namespace BingoMath
