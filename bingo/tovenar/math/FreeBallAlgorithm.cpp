#include "bingo/tovenar/math/FreeBallAlgorithm.h"

#include "bingo/tovenar/math/MathGameFeature_QLV002.h"

namespace MathDLL_QLV002::RandomAlgorithm {

void FreeBallAlgorithm::AddRemainingCreditIntoPool(double dRemainingMoney, const Data::SpinResultData& play) {
    const size_t level = LevelOf(play.Bet);
    if (play.ExtraBallState != BingoMath::NextExtralType::FreeBall) {
        const double share = MathGameFeature_QLV002::m_iGameRTP * dRemainingMoney / 100;
        m_ary_dPrepareCreditPool[level] += share;
        m_ary_dTTLFreeBallCredit[level] += share;
    }
    m_ary_dRandomFreeCreditPool[level] = m_ary_dPrepareCreditPool[level] * 2 / 3;
}

void FreeBallAlgorithm::GetFreeBall(int32_t, Data::SpinResultData& play) {
    if (play.uiExtraballCredit == 0) {
        play.ExtraBallState = BingoMath::NextExtralType::FreeBall;
        return;
    }
    const size_t level = LevelOf(play.Bet);
    const double u = m_Rng->GenRanNumUniform();
    const double pool = m_ary_dRandomFreeCreditPool[level];
    if (!(pool > 0) || !(u < pool / play.uiExtraballCredit)) return;
    play.ExtraBallState = BingoMath::NextExtralType::FreeBall;
    m_ary_dPrepareCreditPool[level] -= play.dExtraballCreditTrue() * MathGameFeature_QLV002::m_iGameRTP / 100;
}

}  // namespace MathDLL_QLV002::RandomAlgorithm
