#include "bingo/mirazel/math/DistributioBINGORowWithowsAlgorithm.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <stdexcept>
#include <string>

namespace MathDLL_QLV009::RandomAlgorithm {

DistributioBINGORowWithowsAlgorithm::DistributioBINGORowWithowsAlgorithm(BingoMath::IRngGenerator& rng,
                                                                         const DynamicDistributionWeighting& weighting)
    : m_Rng(&rng),
      m_dynamicRTP(&weighting),
      GameUsedBalls_(GameUsedBallCount),
      GameNotUsedBalls_(GameNotUsedBallCount),
      CardNumbers_(static_cast<size_t>(TotalCardCount * TotalCardCell)) {
    iWEIGHTING_ = weighting.StatedTotal();
    const auto weights = weighting.ary_iWeight();
    int64_t low = 1, sum = 0;
    for (size_t r = 0; r < table_.size(); ++r) {
        Row& row = table_[r];
        row.Distributions = DynamicDistributionWeighting::ary_iDistribution(static_cast<int32_t>(r));
        row.Weight = weights[r];
        row.Low = low;
        row.High = r + 1 == table_.size() ? iWEIGHTING_ : low + weights[r] - 1;
        low += weights[r];
        sum += weights[r];
    }
    if (sum != iWEIGHTING_)
        throw std::invalid_argument(
            "The weight doesn't match. Please check the distribution weight setting. (set " +
            std::to_string(DynamicDistributionWeighting::dictRTPSet[static_cast<size_t>(weighting.iRTPSetNumber())]) +
            " adds up to " + std::to_string(sum) + ", not " + std::to_string(iWEIGHTING_) + ")");
    m_vec_iNormalBalls.reserve(kDealt);
    m_vec_iExtraBalls.reserve(GameUsedBallCount);
}

const std::vector<uint32_t>& DistributioBINGORowWithowsAlgorithm::ShuffleCardNumbers() {
    RandomBalls();
    RandomCards();
    return CardNumbers_;
}

void DistributioBINGORowWithowsAlgorithm::RandomBalls() {
    std::array<int32_t, PreRowMaxBallCount> column{};
    for (int32_t c = 0; c < ReelX; ++c) {
        std::iota(column.begin(), column.end(), 0);
        m_Rng->ShuffleInPlace(column);
        for (int32_t k = 0; k < PreRowMaxBallCount; ++k)
            m_ary_uiTotalBalls[static_cast<size_t>(18 * c + k)] = static_cast<uint32_t>(18 * c + column[k] + 1);
    }
    for (int32_t c = 0; c < ReelX; ++c) {
        for (int32_t k = 0; k < PreRowBallCount; ++k)
            GameUsedBalls_[static_cast<size_t>(12 * c + k)] = m_ary_uiTotalBalls[static_cast<size_t>(18 * c + k)];
        for (int32_t k = 0; k < 6; ++k)
            GameNotUsedBalls_[static_cast<size_t>(6 * c + k)] =
                m_ary_uiTotalBalls[static_cast<size_t>(18 * c + 12 + k)];
    }
    std::sort(GameUsedBalls_.begin(), GameUsedBalls_.end());
    std::sort(GameNotUsedBalls_.begin(), GameNotUsedBalls_.end());
}

void DistributioBINGORowWithowsAlgorithm::DealCards() {
    std::array<int32_t, PreRowBallCount> pick{};
    for (int32_t i = 0; i < TotalCardCount; ++i) {
        uint32_t* card = &CardNumbers_[static_cast<size_t>(i * TotalCardCell)];
        for (int32_t c = 0; c < ReelX; ++c) {
            std::iota(pick.begin(), pick.end(), 0);
            m_Rng->ShuffleInPlace(pick);
            for (int32_t j = 0; j < ReelY; ++j)
                card[3 * c + j] = m_ary_uiTotalBalls[static_cast<size_t>(18 * c + pick[j])];
        }
        std::sort(card, card + TotalCardCell);
    }
}

void DistributioBINGORowWithowsAlgorithm::RandomCards() {
    // A set where a number stands on 9 cards or more too often is dealt again from the same balls.
    while (true) {
        DealCards();
        std::array<int32_t, TotalBallCount + 1> seen{};
        int32_t excess = 0;
        for (uint32_t n : CardNumbers_)
            if (++seen[n] >= LEAST_SAME_NUMBER_COUNT) ++excess;
        if (excess < APPEAR_CONDITION) return;
    }
}

int32_t DistributioBINGORowWithowsAlgorithm::RowOf(int64_t x) const {
    for (size_t r = 0; r < table_.size(); ++r)
        if (table_[r].Low <= x && x <= table_[r].High) return static_cast<int32_t>(r);
    return 0;
}

void DistributioBINGORowWithowsAlgorithm::ShuffleBalls() {
    m_vec_iNormalBalls.clear();
    m_vec_iExtraBalls.clear();
    lastRow_ = RowOf(m_Rng->GenRanNumRange2(1, static_cast<int32_t>(iWEIGHTING_)));
    const auto counts = table_[static_cast<size_t>(lastRow_)].Distributions;
    // Group 1 is columns B, N, O (36 usable balls), group 2 columns I, G (24).
    static constexpr std::array<std::array<int32_t, 3>, 2> kGroups{{{0, 2, 4}, {1, 3, -1}}};
    std::array<int32_t, 36> group{};
    for (size_t g = 0; g < kGroups.size(); ++g) {
        size_t n = 0;
        for (int32_t c : kGroups[g]) {
            if (c < 0) continue;
            for (int32_t k = 0; k < PreRowBallCount; ++k)
                group[n++] = static_cast<int32_t>(GameUsedBalls_[static_cast<size_t>(12 * c + k)]);
        }
        m_Rng->ShuffleInPlace(std::span<int32_t>(group.data(), n));
        const auto take = static_cast<size_t>(counts[g]);
        m_vec_iNormalBalls.insert(m_vec_iNormalBalls.end(), group.begin(),
                                  group.begin() + static_cast<ptrdiff_t>(take));
        m_vec_iExtraBalls.insert(m_vec_iExtraBalls.end(), group.begin() + static_cast<ptrdiff_t>(take),
                                 group.begin() + static_cast<ptrdiff_t>(n));
    }
    m_Rng->ShuffleInPlace(m_vec_iNormalBalls);
    m_Rng->ShuffleInPlace(m_vec_iExtraBalls);
}

bool DistributioBINGORowWithowsAlgorithm::RecoverData(const std::vector<uint32_t>& used,
                                                      const std::vector<uint32_t>& notUsed,
                                                      const std::vector<uint32_t>& cards) {
    std::copy_n(used.begin(), GameUsedBallCount, GameUsedBalls_.begin());
    std::copy_n(notUsed.begin(), GameNotUsedBallCount, GameNotUsedBalls_.begin());
    std::copy_n(cards.begin(), TotalCardCount * TotalCardCell, CardNumbers_.begin());
    return true;
}

}  // namespace MathDLL_QLV009::RandomAlgorithm
