#include "bingo/mirazel/math/DistributioBINGORowWithowsAlgorithm.h"

#include "bingo/common/math/InlineShuffles.h"
#include "bingo/mirazel/math/CopyRun.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

namespace MathDLL_QLV009::RandomAlgorithm {

DistributioBINGORowWithowsAlgorithm::DistributioBINGORowWithowsAlgorithm(BingoMath::IRngGenerator& rng,
                                                                         const DynamicDistributionWeighting& weighting)
    : CardSetDealer(rng),
      stream_(rng.InlineDraws()),
      range2Extent_(stream_ != nullptr ? rng.InlineRange2Extent() : -1),
      m_dynamicRTP(&weighting) {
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
    const size_t below = BoundsBelow(x);
    return below < table_.size() && table_[below].Low <= x ? static_cast<int32_t>(below) : 0;
}

size_t DistributioBINGORowWithowsAlgorithm::BoundsBelow(int64_t x) const {
    size_t below = 0;
    for (size_t step = highs_.size() / 2; step != 0; step /= 2) below += highs_[below + step - 1] < x ? step : 0;
    return below;
}

void DistributioBINGORowWithowsAlgorithm::ShuffleBalls() {
    if (stream_ != nullptr && range2Extent_ >= 0 && iWEIGHTING_ >= 2) {
        DealFromStream();
        return;
    }
    // A source without a range rule draws the weight its own way.
    lastRow_ = RowOf(m_Rng->GenRanNumRange2(1, static_cast<int32_t>(iWEIGHTING_)));
    BingoMath::DealWithInlineShuffles(*m_Rng, [this](auto shuffle) { Deal(shuffle); });
}

// Flattened: the weight draw, the row's search and the shuffles all run on the local copy of the
// stream, kept in registers.
[[gnu::flatten]] void DistributioBINGORowWithowsAlgorithm::DealFromStream() {
    BingoMath::SeededStream local = *stream_;
    // A draw of 1 .. iWEIGHTING lies in the row of the count of bounds below it: the rows run on
    // from 1 to the last row's bound, iWEIGHTING.
    lastRow_ = static_cast<int32_t>(
        BoundsBelow(1 + static_cast<int64_t>(local.Range(static_cast<int32_t>(iWEIGHTING_) - 1 + range2Extent_))));
    Deal(BingoMath::ShufflesOfStream{local});
    *stream_ = local;
}

template <class Shuffle>
void DistributioBINGORowWithowsAlgorithm::Deal(Shuffle&& shuffle) {
    const auto counts = table_[static_cast<size_t>(lastRow_)].Distributions;
    // Group 1 is columns B, N, O (36 usable balls), group 2 columns I, G (24); each column's
    // twelve usable balls stand together in the used list. A row takes 6 + r balls of group 1 and
    // 24 - r of group 2: 30 dealt, 30 left for the pool.
    const uint32_t* used = GameUsedBalls().data();
    const auto column = [&](int32_t* to, int32_t c) { std::copy_n(used + PreRowBallCount * c, PreRowBallCount, to); };
    column(first_.data(), 0);
    column(first_.data() + 12, 2);
    column(first_.data() + 24, 4);
    column(second_.data(), 1);
    column(second_.data() + 12, 3);
    const auto take1 = static_cast<size_t>(std::clamp(counts[0], 0, kFirst));
    const auto take2 = static_cast<size_t>(std::clamp(counts[1], 0, kSecond));
    // Each group's run is copied whole, at its fixed length, where it starts: the balls past the
    // ones taken are written over next or lie past the counts, and a fixed-length copy is a few
    // wide moves where a copy of the count taken is a library call.
    shuffle(first_.data(), static_cast<uint32_t>(kFirst));
    std::memcpy(dealt_.data(), first_.data(), kFirst * sizeof(int32_t));
    std::memcpy(extra_.data(), first_.data() + take1, kFirst * sizeof(int32_t));
    shuffle(second_.data(), static_cast<uint32_t>(kSecond));
    std::memcpy(dealt_.data() + take1, second_.data(), kSecond * sizeof(int32_t));
    std::memcpy(extra_.data() + (kFirst - take1), second_.data() + take2, kSecond * sizeof(int32_t));
    const size_t dealt = take1 + take2, pooled = kFirst + kSecond - take1 - take2;
    shuffle(dealt_.data(), static_cast<uint32_t>(dealt));
    shuffle(extra_.data(), static_cast<uint32_t>(pooled));
    CopyRun<kDealt>(m_vec_iNormalBalls, dealt_.data(), dealt);
    CopyRun<kFirst + kSecond - kDealt>(m_vec_iExtraBalls, extra_.data(), pooled);
}

}  // namespace MathDLL_QLV009::RandomAlgorithm
