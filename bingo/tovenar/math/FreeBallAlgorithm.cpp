/*
 * Ties the shared free-ball pools to this title by passing the same m_iGameRTP when a pool is fed
 * and when a free ball is decided.
 */
#include "bingo/tovenar/math/FreeBallAlgorithm.h"

#include "bingo/tovenar/math/MathGameFeature_QLV002.h"

namespace MathDLL_QLV002::RandomAlgorithm {

void FreeBallAlgorithm::AddRemainingCreditIntoPool(double dRemainingMoney, const Data::SpinResultData& play) {
    FeedPool(dRemainingMoney, play, MathGameFeature_QLV002::m_iGameRTP);
}

// The ball count is ignored here.
void FreeBallAlgorithm::GetFreeBall(int32_t, Data::SpinResultData& play) {
    // Tovenar's source hands its hundredths back in single precision.
    GetFreeBallOnPoolShare(*m_Rng, stream_, play, MathGameFeature_QLV002::m_iGameRTP, true);
}

}  // namespace MathDLL_QLV002::RandomAlgorithm
