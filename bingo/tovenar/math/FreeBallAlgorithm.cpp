#include "bingo/tovenar/math/FreeBallAlgorithm.h"

#include "bingo/tovenar/math/MathGameFeature_QLV002.h"

namespace MathDLL_QLV002::RandomAlgorithm {

void FreeBallAlgorithm::AddRemainingCreditIntoPool(double dRemainingMoney, const Data::SpinResultData& play) {
    FeedPool(dRemainingMoney, play, MathGameFeature_QLV002::m_iGameRTP);
}

void FreeBallAlgorithm::GetFreeBall(int32_t, Data::SpinResultData& play) {
    // GetFreeBallOnPoolShare, with its draw's outcome taken by selects (the draw falls at random):
    // a ball that is not free takes 0 from the pool, which leaves it as it was.
    if (play.uiExtraballCredit == 0) {
        play.ExtraBallState = BingoMath::NextExtralType::FreeBall;
        return;
    }
    constexpr double rtp = MathGameFeature_QLV002::m_iGameRTP;
    const auto level = static_cast<size_t>(BetLevel(play.Bet));
    const double u = DrawUniform(*m_Rng, stream_);
    const double pool = m_ary_dRandomFreeCreditPool[level];
    // An empty pool (as in every play that buys no extra balls) gives nothing.
    if (!(pool > 0)) return;
    const bool free = u < pool / play.uiExtraballCredit;
    const double given = play.dExtraballCreditTrue() * rtp / 100;
    m_ary_dPrepareCreditPool[level] -= free ? given : 0.0;
    play.ExtraBallState = free ? BingoMath::NextExtralType::FreeBall : play.ExtraBallState;
}

}  // namespace MathDLL_QLV002::RandomAlgorithm
