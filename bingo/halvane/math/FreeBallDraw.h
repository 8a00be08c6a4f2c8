#pragma once

#include "bingo/common/math/FreeBallAlgorithm.h"
#include "bingo/halvane/math/SpinResultData.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace MathDLL_QLV005 {

// The shared free-ball pools and chance, the chance read from a table for the prices a round
// reaches: the same value the exponential gives (worked out by it once), without a library call
// for every extra ball.
class FreeBallDraw : public BingoMath::FreeBallAlgorithm<Data::SpinResultData> {
public:
    FreeBallDraw(BingoMath::IRngGenerator& rng, const BingoMath::DynamicDistributionWeighting& r_dynamicRTP)
        : FreeBallAlgorithm(rng, r_dynamicRTP), rng_(&rng), stream_(rng.InlineDraws()), rtp_(&r_dynamicRTP) {}

    // As the shared GetFreeBall.
    void GetFreeBall(int32_t, Data::SpinResultData& play) {
        if (play.uiExtraballCredit == 0) {
            play.ExtraBallState = BingoMath::NextExtralType::FreeBall;
            return;
        }
        const auto t = static_cast<size_t>(BetLevel(play.Bet));
        const double u = DrawUniform(*rng_, stream_);
        if (m_ary_dRandomFreeCreditPool[t] <= 0) return;
        const int64_t bet = play.Bet == 0 ? 1 : play.Bet;
        const int64_t x = static_cast<int64_t>(play.uiExtraballCredit / 100) / bet - 11;
        const double p = Chance(x);
        if (!(u < p) && !(m_ary_dPrepareCreditPool[t] > 20.0 * play.uiExtraballCredit)) return;
        GiveFreeBall(play, rtp_->iGameRTP());
    }

    // 0.5 * exp(-0.05 * x * x), the chance of a price x whole bets from 11.
    static double Chance(int64_t x) {
        const uint64_t at = static_cast<uint64_t>(x < 0 ? -x : x);
        if (at < kTabled) return kChances[at];
        return 0.5 * std::exp(-0.05 * static_cast<double>(x * x));
    }

private:
    static constexpr size_t kTabled = 128;
    static const std::array<double, kTabled> kChances;

    BingoMath::IRngGenerator* rng_;
    BingoMath::SeededStream* stream_;
    const BingoMath::DynamicDistributionWeighting* rtp_;
};

}  // namespace MathDLL_QLV005
