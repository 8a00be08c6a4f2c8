#include "bingo/mirazel/math/DistributioBINGORowWithowsAlgorithm.h"

#include "bingo/common/math/InlineShuffles.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>

namespace MathDLL_QLV009::RandomAlgorithm {

DistributioBINGORowWithowsAlgorithm::DistributioBINGORowWithowsAlgorithm(BingoMath::IRngGenerator& rng,
                                                                         const DynamicDistributionWeighting& weighting)
    : CardSetDealer(rng), m_dynamicRTP(&weighting) {
    iWEIGHTING_ = weighting.StatedTotal();
    const auto weights = weighting.ary_iWeight();
    int64_t low = 1, sum = 0;
    highs_.fill(std::numeric_limits<int64_t>::max());
    for (size_t r = 0; r < table_.size(); ++r) {
        Row& row = table_[r];
        row.Distributions = DynamicDistributionWeighting::ary_iDistribution(static_cast<int32_t>(r));
        row.Weight = weights[r];
        row.Low = low;
        row.High = r + 1 == table_.size() ? iWEIGHTING_ : low + weights[r] - 1;
        low += weights[r];
        sum += weights[r];
        highs_[r] = row.High;
    }
    if (sum != iWEIGHTING_)
        throw std::invalid_argument(
            "The weight doesn't match. Please check the distribution weight setting. (set " +
            std::to_string(DynamicDistributionWeighting::dictRTPSet[static_cast<size_t>(weighting.iRTPSetNumber())]) +
            " adds up to " + std::to_string(sum) + ", not " + std::to_string(iWEIGHTING_) + ")");
    m_vec_iNormalBalls.reserve(GameUsedBallCount);
    m_vec_iExtraBalls.reserve(GameUsedBallCount);
}

int32_t DistributioBINGORowWithowsAlgorithm::RowOf(int64_t x) const {
    // The rows run on from one another, so the first reaching x is the first holding it: the
    // count of bounds below x, found by halving without a branch (the draws fall at random).
    size_t below = 0;
    for (size_t step = highs_.size() / 2; step != 0; step /= 2) below += highs_[below + step - 1] < x ? step : 0;
    return below < table_.size() && table_[below].Low <= x ? static_cast<int32_t>(below) : 0;
}

void DistributioBINGORowWithowsAlgorithm::ShuffleBalls() {
    lastRow_ = RowOf(m_Rng->GenRanNumRange2(1, static_cast<int32_t>(iWEIGHTING_)));
    const auto counts = table_[static_cast<size_t>(lastRow_)].Distributions;
    // Group 1 is columns B, N, O (36 usable balls), group 2 columns I, G (24); each column's
    // twelve usable balls stand together in the used list.
    static constexpr std::array<std::array<int32_t, 3>, 2> kGroups{{{0, 2, 4}, {1, 3, -1}}};
    const std::vector<uint32_t>& used = GameUsedBalls();
    std::array<int32_t, 36> group;  // written before it is read
    size_t dealt = 0, pooled = 0;
    // Sized for the round before it is written: a vector grown from empty would zero its balls first.
    const size_t dealtCount = std::min(static_cast<size_t>(counts[0]), size_t{3} * PreRowBallCount) +
                              std::min(static_cast<size_t>(counts[1]), size_t{2} * PreRowBallCount);
    m_vec_iNormalBalls.resize(dealtCount);
    m_vec_iExtraBalls.resize(GameUsedBallCount - dealtCount);
    // The shuffles from the seeded source's stream inline where it has one.
    BingoMath::DealWithInlineShuffles(*m_Rng, [&](auto shuffle) {
        for (size_t g = 0; g < kGroups.size(); ++g) {
            size_t n = 0;
            for (int32_t c : kGroups[g]) {
                if (c < 0) continue;
                std::copy_n(used.begin() + 12 * c, PreRowBallCount, group.begin() + static_cast<ptrdiff_t>(n));
                n += PreRowBallCount;
            }
            shuffle(group.data(), static_cast<uint32_t>(n));
            const size_t take = std::min(static_cast<size_t>(counts[g]), n);
            std::copy_n(group.begin(), take, m_vec_iNormalBalls.begin() + static_cast<ptrdiff_t>(dealt));
            std::copy_n(group.begin() + static_cast<ptrdiff_t>(take), n - take,
                        m_vec_iExtraBalls.begin() + static_cast<ptrdiff_t>(pooled));
            dealt += take;
            pooled += n - take;
        }
        shuffle(m_vec_iNormalBalls.data(), static_cast<uint32_t>(m_vec_iNormalBalls.size()));
        shuffle(m_vec_iExtraBalls.data(), static_cast<uint32_t>(m_vec_iExtraBalls.size()));
    });
}

}  // namespace MathDLL_QLV009::RandomAlgorithm
