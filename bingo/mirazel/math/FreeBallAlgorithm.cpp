/*
 * Offers the next extra ball free when its price is zero, or when the bet level's pools and a
 * random draw allow it. CalculateExtraBallResult feeds the pools with the rounding remainder of
 * the last price before it asks again.
 */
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
    // Drawn before the pools are looked at, so a priced offer takes one draw whatever they hold.
    const double u = DrawUniform(*m_Rng, stream_);
    if (m_ary_dRandomFreeCreditPool[k] <= 0) return;
    // The pool test compares with twenty prices in 64 bits, where the 32-bit product could wrap.
    // When it holds, the chance is not needed.
    if (!(m_ary_dPrepareCreditPool[k] > static_cast<double>(static_cast<uint64_t>(price) * 20)) &&
        !(u < Chance(price, r.Bet)))
        return;
    GiveFreeBall(r, m_dynamicRTP->iGameRTP());
}

// At bet 1 a price of 1100 gives the peak of 0.5, and 1600 is 5 credits off, giving about 0.14. A
// bet of 0 counts as 1, which avoids a division by zero.
double FreeBallAlgorithm::ChanceOf(uint32_t price, uint32_t bet) {
    const double b = bet == 0 ? 1.0 : static_cast<double>(bet);
    const double d = static_cast<double>(price) / 100.0 / b - 11.0;
    return 0.5 * std::exp(-0.05 * d * d);
}

// Prices of 0 to 255 whole credits are kept; 1250 or 25600 is worked out each time. A new bet
// empties the table, since the chance depends on both.
double FreeBallAlgorithm::Chance(uint32_t price, uint32_t bet) {
    const uint32_t whole = price / 100;
    if (price % 100 != 0 || whole >= kChances) return ChanceOf(price, bet);
    if (bet != chancesBet_) {
        chances_.fill(-1);
        chancesBet_ = bet;
    }
    double& chance = chances_[whole];
    if (chance < 0) chance = ChanceOf(price, bet);
    return chance;
}

void FreeBallAlgorithm::SetPools(int32_t range, double random, double prepare) {
    const auto k = static_cast<size_t>(range < 0 ? 0 : range > 2 ? 2 : range);
    m_ary_dRandomFreeCreditPool[k] = random;
    m_ary_dPrepareCreditPool[k] = prepare;
}

}  // namespace MathDLL_QLV009
