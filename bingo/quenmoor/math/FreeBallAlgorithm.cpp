/*
 * Keeps a credit pool per bet tier, fed by a share of rounding remainders, and decides from it
 * whether the next extra ball is free. A granted ball is paid out of the same pool.
 */
#include "bingo/quenmoor/math/FreeBallAlgorithm.h"

#include <cmath>

namespace MathDLL_QLV003 {

void FreeBallAlgorithm::AddRemainingCreditIntoPool(double dRemainingMoney, const Data::SpinResultData& play) {
    const auto t = static_cast<size_t>(BetTier(play.Bet));
    if (play.ExtraBallState != NextExtralType::FreeBall)
        m_ary_dPrepareCreditPool[t] += m_dynamicRTP->iGameRTP() * dRemainingMoney / 100;
    // Refreshed only here, so a grant's deduction reaches the gate in GetFreeBall at the next
    // call.
    m_ary_dRandomFreeCreditPool[t] = m_ary_dPrepareCreditPool[t] * 2 / 3;
}

void FreeBallAlgorithm::GetFreeBall(int32_t, Data::SpinResultData& play) {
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
    // Peaks at 0.5 for a price of 11 bets; at 14 bets x is 3 and p about 0.32.
    const double p = 0.5 * std::exp(-0.05 * static_cast<double>(x * x));
    if (!(u < p) && !(m_ary_dPrepareCreditPool[t] > 20.0 * play.uiExtraballCredit)) return;
    play.ExtraBallState = NextExtralType::FreeBall;
    m_ary_dPrepareCreditPool[t] -= play.dExtraballCreditTrue() * m_dynamicRTP->iGameRTP() / 100;
}

}  // namespace MathDLL_QLV003
