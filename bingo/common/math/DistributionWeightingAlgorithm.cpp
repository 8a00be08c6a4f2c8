#include "bingo/common/math/DistributionWeightingAlgorithm.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace BingoMath {

DistributionWeightingAlgorithm::DistributionWeightingAlgorithm(IRngGenerator& rngGenerator,
                                                               const DynamicDistributionWeighting& r_dynamicRTP)
    : m_Rng(&rngGenerator), m_dynamicRTP(&r_dynamicRTP), GameUsedBalls_(GameUsedBallCount), CardNumbers_(60) {
    m_ary_uiTotalBalls.resize(TotalBallCount);
    const std::vector<int32_t> weights = r_dynamicRTP.ary_iWeight();
    m_ary_WeightSetting.resize(weights.size());
    int64_t sum = 0;
    for (size_t r = 0; r < weights.size(); ++r) {
        WeightSetting& w = m_ary_WeightSetting[r];
        w.Base = WEIGHTING_BASE;
        w.Low = static_cast<int32_t>(sum + 1);
        w.High = static_cast<int32_t>(w.Low + weights[r] - 1);
        sum += weights[r];
    }
    if (!m_ary_WeightSetting.empty()) m_ary_WeightSetting.back().High = WEIGHTING_BASE;
    if (sum != WEIGHTING_BASE)
        throw std::invalid_argument("The weight doesn't match. Please check the distribution weight setting.");
    m_vec_iNormalBalls.reserve(TotalBallCount);
    m_vec_iExtraBalls.reserve(TotalBallCount);
}

void DistributionWeightingAlgorithm::SetGameBalls() {
    for (int32_t i = 0; i < TotalBallCount; ++i)
        m_ary_uiTotalBalls[static_cast<size_t>(i)] = static_cast<uint32_t>(i + 1);
    GameUsedBalls_.assign(m_ary_uiTotalBalls.begin(), m_ary_uiTotalBalls.begin() + GameUsedBallCount);
    GameNotUsedBalls_.assign(m_ary_uiTotalBalls.begin() + GameUsedBallCount, m_ary_uiTotalBalls.end());
}

// Draws a permutation per column; with every column's twelve balls selected it decides nothing,
// but its draws belong to the dealing sequence.
void DistributionWeightingAlgorithm::RandomBalls() {
    m_vec_uiBallToRandom.clear();
    m_vec_uiBallNotToRandom.clear();
    for (int32_t i = 0; i < ReelX; ++i) {
        m_Rng->GenShuffleArray(perm_, PreRowBallCount);
        for (int32_t k = 0; k < PreRowBallCount; ++k) {
            const uint32_t ball =
                GameUsedBalls_[static_cast<size_t>(i * PreRowBallCount) + perm_[static_cast<size_t>(k)]];
            (k < 12 ? m_vec_uiBallToRandom : m_vec_uiBallNotToRandom).push_back(ball);
        }
    }
}

void DistributionWeightingAlgorithm::RandomCards() {
    std::array<std::array<uint32_t, 12>, 5> slots{};
    for (int32_t i = 0; i < ReelX; ++i) {
        m_Rng->GenShuffleArray(perm_, PreRowBallCount);
        for (int32_t k = 0; k < PreRowBallCount; ++k)
            slots[static_cast<size_t>(i)][static_cast<size_t>(k)] =
                GameUsedBalls_[static_cast<size_t>(i * PreRowBallCount) + perm_[static_cast<size_t>(k)]];
    }
    for (int32_t a = 0; a < TotalCardCount; ++a) {
        auto begin = CardNumbers_.begin() + a * TotalCardCell;
        for (int32_t c = 0; c < ReelX; ++c)
            for (int32_t r = 0; r < ReelY; ++r)
                begin[c * ReelY + r] = slots[static_cast<size_t>(c)][static_cast<size_t>(a * 3 + r)];
        std::sort(begin, begin + TotalCardCell);
    }
    KeepCardCells();
}

void DistributionWeightingAlgorithm::KeepCardCells() {
    for (size_t i = 0; i < cardCells_.size(); ++i)
        for (size_t k = 0; k < cardCells_[i].size(); ++k)
            cardCells_[i][k] = static_cast<int32_t>(CardNumbers_[i * TotalCardCell + k]);
}

const std::vector<uint32_t>& DistributionWeightingAlgorithm::ShuffleCardNumbers() {
    SetGameBalls();
    RandomBalls();
    RandomCards();
    return CardNumbers_;
}

int32_t DistributionWeightingAlgorithm::RowOf(int32_t draw) const {
    // Rows cover 1..WEIGHTING_BASE in order, so the first whose High reaches the draw holds it
    // (an empty row's High equals the row before it).
    auto it = std::lower_bound(m_ary_WeightSetting.begin(), m_ary_WeightSetting.end(), draw,
                               [](const WeightSetting& w, int32_t x) { return w.High < x; });
    return it != m_ary_WeightSetting.end() && it->IsInRange(draw)
               ? static_cast<int32_t>(it - m_ary_WeightSetting.begin())
               : 0;
}

// Every shuffle reorders the values themselves with the draws a permutation of their count takes.
void DistributionWeightingAlgorithm::ShuffleBalls() {
    // Both pools are resized and then written whole, so their old values need no clearing.
    const int32_t row = RowOf(static_cast<int32_t>(m_Rng->GenRanNumRange2(1, WEIGHTING_BASE)));
    std::array<int32_t, TotalCardCount> cardCount = m_dynamicRTP->Table().rows[static_cast<size_t>(row)].distribution;
    m_Rng->ShuffleInPlace(cardCount);
    size_t dealtTotal = 0;
    for (int32_t& count : cardCount) {
        count = std::clamp(count, 0, TotalCardCell);
        dealtTotal += static_cast<size_t>(count);
    }
    m_vec_iNormalBalls.resize(dealtTotal);
    m_vec_iExtraBalls.resize(static_cast<size_t>(TotalCardCount * TotalCardCell) - dealtTotal);
    int32_t* dealt = m_vec_iNormalBalls.data();
    int32_t* extra = m_vec_iExtraBalls.data();
    for (int32_t i = 0; i < TotalCardCount; ++i) {
        std::array<int32_t, TotalCardCell> cells = cardCells_[static_cast<size_t>(i)];
        m_Rng->ShuffleInPlace(cells);
        const int32_t count = cardCount[static_cast<size_t>(i)];
        dealt = std::copy(cells.begin(), cells.begin() + count, dealt);
        extra = std::copy(cells.begin() + count, cells.end(), extra);
    }
    m_Rng->ShuffleInPlace(m_vec_iNormalBalls);
    m_Rng->ShuffleInPlace(m_vec_iExtraBalls);
}

int32_t DistributionWeightingAlgorithm::PickExtraBallIndex() {
    return static_cast<int32_t>(m_Rng->GenRanNumRange(static_cast<int32_t>(m_vec_iExtraBalls.size())));
}

bool DistributionWeightingAlgorithm::RemoveExtraBallByIndex(int32_t idx) {
    if (idx < 0 || idx >= static_cast<int32_t>(m_vec_iExtraBalls.size())) return false;
    m_vec_iExtraBalls.erase(m_vec_iExtraBalls.begin() + idx);
    return true;
}

void DistributionWeightingAlgorithm::RemoveExtraBallByNumber(int32_t number) {
    auto it = std::find(m_vec_iExtraBalls.begin(), m_vec_iExtraBalls.end(), number);
    if (it != m_vec_iExtraBalls.end()) m_vec_iExtraBalls.erase(it);
}

bool DistributionWeightingAlgorithm::RecoverData(const udcGameInfo& data) {
    GameUsedBalls_.assign(data.ary_uiSelectedBalls.begin(), data.ary_uiSelectedBalls.end());
    GameNotUsedBalls_.assign(data.ary_uiNoneSelectedBalls.begin(), data.ary_uiNoneSelectedBalls.end());
    CardNumbers_.assign(data.ary_iCardNumbers.begin(), data.ary_iCardNumbers.end());
    CardNumbers_.resize(60);
    KeepCardCells();
    return true;
}

}  // namespace BingoMath
