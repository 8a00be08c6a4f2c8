/*
 * Feeds and draws on the inherited free-ball pools, reading the RTP setting afresh at each call.
 */
#include "bingo/birrolet/math/FreeBallAlgorithm.h"

namespace MathDLL_QLV004 {

void FreeBallAlgorithm::AddRemainingCreditIntoPool(double dRemainingMoney, const Data::SpinResultData& play) {
    FeedPool(dRemainingMoney, play, m_dynamicRTP->iGameRTP());
}

void FreeBallAlgorithm::GetFreeBall(int32_t, Data::SpinResultData& play) {
    // The ball count is ignored; stream_ may be null, m_Rng never is.
    GetFreeBallOnPoolShare(*m_Rng, stream_, play, m_dynamicRTP->iGameRTP());
}

}  // namespace MathDLL_QLV004
