#include "bingo/birrolet/math/FreeBallAlgorithm.h"

namespace MathDLL_QLV004 {

void FreeBallAlgorithm::AddRemainingCreditIntoPool(double dRemainingMoney, const Data::SpinResultData& play) {
    const auto level = static_cast<size_t>(BetLevel(play.Bet));
    if (play.ExtraBallState != NextExtralType::FreeBall) {
        const double share = m_dynamicRTP->iGameRTP() * dRemainingMoney / 100;
        m_ary_dPrepareCreditPool[level] += share;
        m_ary_dTTLFreeBallCredit[level] += share;
    }
    m_ary_dRandomFreeCreditPool[level] = m_ary_dPrepareCreditPool[level] * 2 / 3;
}

void FreeBallAlgorithm::GetFreeBall(int32_t, Data::SpinResultData& play) {
    if (play.uiExtraballCredit == 0) {
        play.ExtraBallState = NextExtralType::FreeBall;
        return;
    }
    const auto level = static_cast<size_t>(BetLevel(play.Bet));
    const double u = m_Rng->GenRanNumUniform();
    const double pool = m_ary_dRandomFreeCreditPool[level];
    if (!(pool > 0) || !(u < pool / play.uiExtraballCredit)) return;
    play.ExtraBallState = NextExtralType::FreeBall;
    m_ary_dPrepareCreditPool[level] -= play.dExtraballCreditTrue() * m_dynamicRTP->iGameRTP() / 100;
}

}  // namespace MathDLL_QLV004
