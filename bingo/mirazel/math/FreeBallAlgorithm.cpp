#include "bingo/mirazel/math/FreeBallAlgorithm.h"

#include <cmath>
#include <cstddef>

namespace MathDLL_QLV009 {

void FreeBallAlgorithm::AddRemainingCreditIntoPool(double dRemainingMoney, const Data::SpinResultData& r) {
    FeedPool(dRemainingMoney, r, m_dynamicRTP->iGameRTP());
}

void FreeBallAlgorithm::GetFreeBall(int32_t, Data::SpinResultData& r) {
    const uint32_t price = r.uiExtraballCredit;
    if (price == 0) {
        r.ExtraBallState = BingoMath::NextExtralType::FreeBall;
        return;
    }
    const auto k = static_cast<size_t>(BetLevel(r.Bet));
    const double u = DrawUniform(*m_Rng, stream_);
    if (m_ary_dRandomFreeCreditPool[k] <= 0) return;
    const double bet = r.Bet == 0 ? 1.0 : static_cast<double>(r.Bet);
    const double d = static_cast<double>(price) / 100.0 / bet - 11.0;
    const double p = 0.5 * std::exp(-0.05 * d * d);
    // The pool test compares with twenty prices in 64 bits, where the 32-bit product could wrap.
    if (!(u < p) && !(m_ary_dPrepareCreditPool[k] > static_cast<double>(static_cast<uint64_t>(price) * 20))) return;
    GiveFreeBall(r, m_dynamicRTP->iGameRTP());
}

void FreeBallAlgorithm::SetPools(int32_t range, double random, double prepare) {
    const auto k = static_cast<size_t>(range < 0 ? 0 : range > 2 ? 2 : range);
    m_ary_dRandomFreeCreditPool[k] = random;
    m_ary_dPrepareCreditPool[k] = prepare;
}

}  // namespace MathDLL_QLV009
