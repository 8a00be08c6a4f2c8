#include "bingo/fennick/math/DistributioBINGORowWithowsAlgorithm.h"

#include <algorithm>
#include <stdexcept>

namespace MathDLL_QLV007::RandomAlgorithm {

using Dealer = DistributioBINGORowWithowsAlgorithm;

const std::array<Dealer::DistributionTable, Dealer::DISTRIBUTION_SETTING_COUNT>& Dealer::DISTRIBUTION_TABLE() {
    static const std::array<DistributionTable, DISTRIBUTION_SETTING_COUNT> table{{
        {{6, 24}, 1},      {{7, 23}, 1},       {{8, 22}, 1},       {{9, 21}, 1},      {{10, 20}, 1},
        {{11, 19}, 1},     {{12, 18}, 250000}, {{13, 17}, 150000}, {{14, 16}, 60000}, {{15, 15}, 20000},
        {{16, 14}, 10000}, {{17, 13}, 1},      {{18, 12}, 1},      {{19, 11}, 1},     {{20, 10}, 1},
        {{21, 9}, 10000},  {{22, 8}, 20000},   {{23, 7}, 150000},  {{24, 6}, 250000}, {{25, 5}, 1},
        {{26, 4}, 1},      {{27, 3}, 1},       {{28, 2}, 1},       {{29, 1}, 1},      {{30, 0}, 1},
    }};
    return table;
}

const std::array<std::array<int32_t, 3>, Dealer::BINGO_DISTRIBUTION_SETTING_COUNT>
    Dealer::BINGO_DISTRIBUTION_TABLE_GROUP1{
        {{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}, {1, 2, 4}, {0, 2, 4}, {0, 1, 4}, {0, 3, 4}, {1, 3, 4}, {2, 3, 4}}};
const std::array<std::array<int32_t, 2>, Dealer::BINGO_DISTRIBUTION_SETTING_COUNT>
    Dealer::BINGO_DISTRIBUTION_TABLE_GROUP2{
        {{3, 4}, {2, 4}, {1, 4}, {0, 4}, {0, 3}, {1, 3}, {2, 3}, {1, 2}, {0, 2}, {0, 1}}};

Dealer::DistributioBINGORowWithowsAlgorithm(BingoMath::IRngGenerator& rng) : CardSetDealer(rng) {
    int32_t sum = 0;
    for (size_t r = 0; r < m_ary_WeightSetting.size(); ++r) {
        WeightSetting& w = m_ary_WeightSetting[r];
        const int32_t weight = DISTRIBUTION_TABLE()[r].Weight;
        w.Base = WEIGHTING_BASE;
        w.Low = r == 0 ? 1 : m_ary_WeightSetting[r - 1].Low + DISTRIBUTION_TABLE()[r - 1].Weight;
        w.High = r + 1 == m_ary_WeightSetting.size() ? WEIGHTING_BASE : w.Low + weight - 1;
        sum += weight;
    }
    if (sum != WEIGHTING_BASE)
        throw std::invalid_argument("The weight doesn't match. Please check the distribution weight setting.");
    m_vec_iNormalBalls.reserve(30);
    m_vec_iExtraBalls.reserve(30);
    group_.reserve(36);
}

int32_t Dealer::GetDistributionSettingIndex() {
    const auto w = static_cast<int32_t>(m_Rng->GenRanNumRange2(1, WEIGHTING_BASE + 1));
    for (size_t r = 0; r < m_ary_WeightSetting.size(); ++r)
        if (m_ary_WeightSetting[r].IsInRange(w)) return static_cast<int32_t>(r);
    return 0;
}

void Dealer::ShuffleGroup(const int32_t* columns, int32_t count, std::vector<int32_t>& out) {
    out.resize(static_cast<size_t>(count * PreRowBallCount));
    for (int32_t i = 0; i < count; ++i)
        std::copy_n(GameUsedBalls().begin() + 12 * columns[i], PreRowBallCount, out.begin() + PreRowBallCount * i);
    m_Rng->ShuffleInPlace(out);
}

void Dealer::ShuffleBalls() {
    const uint32_t s = m_Rng->GenRanNumRange2(0, BINGO_DISTRIBUTION_SETTING_COUNT);
    m_uiIdxForBingoDistribution_Table = s;
    m_vec_iNormalBalls.clear();
    m_vec_iExtraBalls.clear();
    drawn_ = DISTRIBUTION_TABLE()[static_cast<size_t>(GetDistributionSettingIndex())].Distributions;
    ShuffleGroup(BINGO_DISTRIBUTION_TABLE_GROUP1[s].data(), 3, group_);
    m_vec_iNormalBalls.insert(m_vec_iNormalBalls.end(), group_.begin(), group_.begin() + drawn_[0]);
    m_vec_iExtraBalls.insert(m_vec_iExtraBalls.end(), group_.begin() + drawn_[0], group_.end());
    ShuffleGroup(BINGO_DISTRIBUTION_TABLE_GROUP2[s].data(), 2, group_);
    m_vec_iNormalBalls.insert(m_vec_iNormalBalls.end(), group_.begin(), group_.begin() + drawn_[1]);
    m_vec_iExtraBalls.insert(m_vec_iExtraBalls.end(), group_.begin() + drawn_[1], group_.end());
    m_Rng->ShuffleInPlace(m_vec_iNormalBalls);
    m_Rng->ShuffleInPlace(m_vec_iExtraBalls);
}

}  // namespace MathDLL_QLV007::RandomAlgorithm
