#pragma once

#include "bingo/common/math/DynamicDistributionWeighting.h"
#include "bingo/common/math/FreeBallChance.h"
#include "bingo/common/math/FreeBallPools.h"
#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/MathTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace BingoMath {

// Decides whether the next extra ball is free, from per-bet-tier pools fed by what players paid
// above the exact extra-ball price. The pools live as long as the math object. Spin: the title's
// play record (Bet, uiExtraballCredit, dExtraballCreditTrue, ExtraBallState).
template <class Spin>
class FreeBallAlgorithm : public FreeBallPools {
public:
    FreeBallAlgorithm(IRngGenerator& rng, const DynamicDistributionWeighting& r_dynamicRTP)
        : m_Rng(&rng), stream_(rng.InlineDraws()), m_dynamicRTP(&r_dynamicRTP) {}

    // After an extra ball was taken, with what its price was rounded up by (hundredths).
    void AddRemainingCreditIntoPool(double dRemainingMoney, const Spin& play) {
        FeedPool(dRemainingMoney, play, m_dynamicRTP->iGameRTP());
    }

    // Sets the play's ExtraBallState to FreeBall when the next extra ball is given. The chance is
    // highest (one half) at a price of 11 bets and falls off on both sides; a well-filled pool
    // gives the ball anyway.
    void GetFreeBall(int32_t, Spin& play) {
        if (play.uiExtraballCredit == 0) {
            play.ExtraBallState = NextExtralType::FreeBall;
            return;
        }
        const auto t = static_cast<size_t>(BetLevel(play.Bet));
        const double u = DrawUniform(*m_Rng, stream_);
        if (m_ary_dRandomFreeCreditPool[t] <= 0) return;
        // The price in whole bets (integer division, as the price is whole credits) less 11.
        const int64_t bet = play.Bet == 0 ? 1 : play.Bet;
        const int64_t x = static_cast<int64_t>(play.uiExtraballCredit / 100) / bet - 11;
        const double p = FreeBallChance(x);
        if (!(u < p) && !(m_ary_dPrepareCreditPool[t] > 20.0 * play.uiExtraballCredit)) return;
        GiveFreeBall(play, m_dynamicRTP->iGameRTP());
    }

private:
    IRngGenerator* m_Rng;
    SeededStream* stream_;
    const DynamicDistributionWeighting* m_dynamicRTP;
};

}  // namespace BingoMath
