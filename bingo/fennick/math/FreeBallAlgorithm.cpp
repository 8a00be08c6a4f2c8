/*
 * Decides whether the extra ball on offer is free, from its price in bets, a random draw and the
 * pools of its bet level, which the remainders of paid balls feed.
 */
#include "bingo/fennick/math/FreeBallAlgorithm.h"

#include "bingo/fennick/math/BzRng.h"
#include "bingo/fennick/math/MathGameFeature_QLV007.h"

#include <cmath>

namespace MathDLL_QLV007::RandomAlgorithm {

FreeBallAlgorithm::FreeBallAlgorithm(BingoMath::IRngGenerator& rng) : m_Rng(&rng) {
    if (auto* seeded = dynamic_cast<Rng::SeededRng*>(&rng)) m_Stream = seeded->InlineDraws();
}

void FreeBallAlgorithm::GetFreeBall(int32_t, SpinResultData& r) {
    const auto level = static_cast<size_t>(BetLevel(r.Bet));
    if (r.uiExtraballCredit == 0) {
        r.ExtraBallState = BingoMath::NextExtralType::FreeBall;
        return;
    }
    // Drawn before the pool check, so a priced offer draws whatever the pools hold.
    const double u = DrawUniform(*m_Rng, m_Stream);
    if (m_ary_dRandomFreeCreditPool[level] <= 0) return;
    const double x = static_cast<double>(r.uiExtraballCredit) / 100.0 / static_cast<double>(r.Bet) - 11.0;
    const uint32_t twenty = 20u * r.uiExtraballCredit;  // wraps as 32-bit unsigned arithmetic does
    // At bet 1 a price of 1100 gives x = 0 and a chance of about one half; 1600 gives x = 5 and
    // about 0.14.
    if (u < 0.5 * std::exp(-0.05 * x * x) || m_ary_dPrepareCreditPool[level] > static_cast<double>(twenty)) {
        GiveFreeBall(r, MathGameFeature_QLV007::iGameRTP());
    }
}

void FreeBallAlgorithm::AddRemainingCreditIntoPool(double dRemainingMoney, const SpinResultData& r) {
    FeedPool(dRemainingMoney, r, MathGameFeature_QLV007::iGameRTP());
}

}  // namespace MathDLL_QLV007::RandomAlgorithm
