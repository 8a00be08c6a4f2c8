#include "bingo/tovenar/math/DuplicateWithAddtionalAlgorithm.h"

#include <algorithm>
#include <numeric>

namespace MathDLL_QLV002::RandomAlgorithm {

DuplicateWithAddtionalAlgorithm::DuplicateWithAddtionalAlgorithm(BingoMath::IRngGenerator& rng)
    : m_Rng(&rng),
      m_ary_uiGameUsedBalls(GameUsedBallCount),
      m_ary_uiGameNotUsedBalls(GameNotUsedBallCount),
      m_ary_uiCardNumbers(static_cast<size_t>(TotalCardCount * TotalCardCell)) {
    m_vec_iNormalBalls.reserve(DealtBallCount);
    m_vec_iExtraBalls.reserve(GameUsedBallCount - DealtBallCount + ADDITIONAL_BALL_COUNT);
}

const std::vector<uint32_t>& DuplicateWithAddtionalAlgorithm::ShuffleCardNumbers() {
    RandomBalls();
    RandomCards();
    return m_ary_uiCardNumbers;
}

void DuplicateWithAddtionalAlgorithm::RandomBalls() {
    for (int32_t c = 0; c < ReelX; ++c) {
        m_Rng->GenShuffleArray(order_, PreRowMaxBallCount);
        for (int32_t i = 0; i < PreRowMaxBallCount; ++i)
            m_ary_uiTotalBalls[static_cast<size_t>(18 * c + i)] =
                static_cast<uint32_t>(18 * c) + order_[static_cast<size_t>(i)] + 1;
    }
    for (int32_t c = 0; c < ReelX; ++c) {
        for (int32_t i = 0; i < PreRowBallCount; ++i)
            m_ary_uiGameUsedBalls[static_cast<size_t>(12 * c + i)] =
                m_ary_uiTotalBalls[static_cast<size_t>(18 * c + i)];
        for (int32_t i = 0; i < PreRowMaxBallCount - PreRowBallCount; ++i)
            m_ary_uiGameNotUsedBalls[static_cast<size_t>(6 * c + i)] =
                m_ary_uiTotalBalls[static_cast<size_t>(18 * c + 12 + i)];
    }
    std::sort(m_ary_uiGameUsedBalls.begin(), m_ary_uiGameUsedBalls.end());
    std::sort(m_ary_uiGameNotUsedBalls.begin(), m_ary_uiGameNotUsedBalls.end());
}

void DuplicateWithAddtionalAlgorithm::RandomCards() {
    do {
        for (int32_t k = 0; k < TotalCardCount; ++k) {
            const auto first = m_ary_uiCardNumbers.begin() + 15 * k;
            for (int32_t c = 0; c < ReelX; ++c) {
                m_Rng->GenShuffleArray(order_, PreRowBallCount);
                for (int32_t r = 0; r < 3; ++r)
                    first[c * 3 + r] = m_ary_uiTotalBalls[static_cast<size_t>(18 * c) + order_[static_cast<size_t>(r)]];
            }
            std::sort(first, first + TotalCardCell);
        }
    } while (CheckSameNumberAppearCount() >= APPEAR_CONDITION);
}

int32_t DuplicateWithAddtionalAlgorithm::CheckSameNumberAppearCount() const {
    std::array<int32_t, TotalBallCount + 1> seen{};
    int32_t repeats = 0;
    for (uint32_t n : m_ary_uiCardNumbers)
        if (n <= static_cast<uint32_t>(TotalBallCount) && ++seen[n] >= LEAST_SAME_NUMBER_COUNT) ++repeats;
    return repeats;
}

void DuplicateWithAddtionalAlgorithm::ShuffleBalls() {
    m_vec_iNormalBalls.clear();
    m_vec_iExtraBalls.clear();
    std::array<int32_t, GameNotUsedBallCount> picks{};
    std::iota(picks.begin(), picks.end(), 0);
    m_Rng->ShuffleInPlace(picks);
    std::array<int32_t, GameUsedBallCount> used{};
    for (size_t i = 0; i < used.size(); ++i) used[i] = static_cast<int32_t>(m_ary_uiGameUsedBalls[i]);
    m_Rng->ShuffleInPlace(used);
    m_vec_iNormalBalls.assign(used.begin(), used.begin() + DealtBallCount);
    m_vec_iExtraBalls.assign(used.begin() + DealtBallCount, used.end());
    for (size_t k = 0; k < additional_.size(); ++k) {
        additional_[k] = static_cast<int32_t>(m_ary_uiGameNotUsedBalls[static_cast<size_t>(picks[k])]);
        m_vec_iExtraBalls.push_back(additional_[k]);
    }
}

int32_t DuplicateWithAddtionalAlgorithm::PickExtraBallIndex() {
    if (m_vec_iExtraBalls.empty()) return -1;
    return static_cast<int32_t>(m_Rng->GenRanNumRange(static_cast<int32_t>(m_vec_iExtraBalls.size())));
}

bool DuplicateWithAddtionalAlgorithm::RemoveExtraBallByIndex(int32_t idx) {
    if (idx < 0 || idx >= static_cast<int32_t>(m_vec_iExtraBalls.size())) return false;
    m_vec_iExtraBalls.erase(m_vec_iExtraBalls.begin() + idx);
    return true;
}

void DuplicateWithAddtionalAlgorithm::RemoveExtraBallByNumber(int32_t number) {
    const auto it = std::find(m_vec_iExtraBalls.begin(), m_vec_iExtraBalls.end(), number);
    if (it != m_vec_iExtraBalls.end()) m_vec_iExtraBalls.erase(it);
}

bool DuplicateWithAddtionalAlgorithm::RecoverData(const BingoMath::udcGameInfo& info) {
    if (info.ary_uiSelectedBalls.size() < static_cast<size_t>(GameUsedBallCount) ||
        info.ary_uiNoneSelectedBalls.size() < static_cast<size_t>(GameNotUsedBallCount) ||
        info.ary_iCardNumbers.size() < m_ary_uiCardNumbers.size())
        return false;
    std::copy_n(info.ary_uiSelectedBalls.begin(), GameUsedBallCount, m_ary_uiGameUsedBalls.begin());
    std::copy_n(info.ary_uiNoneSelectedBalls.begin(), GameNotUsedBallCount, m_ary_uiGameNotUsedBalls.begin());
    std::copy_n(info.ary_iCardNumbers.begin(), m_ary_uiCardNumbers.size(), m_ary_uiCardNumbers.begin());
    return true;
}

}  // namespace MathDLL_QLV002::RandomAlgorithm
