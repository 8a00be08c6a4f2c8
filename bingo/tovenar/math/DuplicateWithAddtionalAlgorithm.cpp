/*
 * Shuffles a play's balls, then keeps the undealt ones as a pool that shrinks as extra balls are
 * drawn. ShuffleBalls rewrites the deal, the additional numbers and the pool together. A position
 * from PickExtraBallIndex holds only until the next removal, because erasing moves later balls
 * down by one.
 */
#include "bingo/tovenar/math/DuplicateWithAddtionalAlgorithm.h"

#include "bingo/common/math/InlineShuffles.h"
#include "bingo/common/math/SeededStream.h"

#include <algorithm>
#include <numeric>

namespace MathDLL_QLV002::RandomAlgorithm {

DuplicateWithAddtionalAlgorithm::DuplicateWithAddtionalAlgorithm(BingoMath::IRngGenerator& rng)
    : CardSetDealer(rng), stream_(rng.InlineDraws()) {
    m_vec_iExtraBalls.reserve(GameUsedBallCount - DealtBallCount + ADDITIONAL_BALL_COUNT);
}

void DuplicateWithAddtionalAlgorithm::ShuffleBalls() {
    std::array<int32_t, GameNotUsedBallCount> picks{};
    std::iota(picks.begin(), picks.end(), 0);
    for (size_t i = 0; i < static_cast<size_t>(GameUsedBallCount); ++i)
        deal_[i] = static_cast<int32_t>(GameUsedBalls()[i]);
    // Both shuffles draw from one source in turn, so swapping them changes the deal that a given
    // sequence of draws yields.
    BingoMath::DealWithInlineShuffles(*m_Rng, [&](auto shuffle) {
        shuffle(picks.data(), GameNotUsedBallCount);
        shuffle(deal_.data(), GameUsedBallCount);
    });
    // The shuffled picks are distinct positions, so the first two name two different not-used
    // numbers, which land in deal_[60] and deal_[61].
    for (size_t k = 0; k < additional_.size(); ++k) {
        additional_[k] = static_cast<int32_t>(GameNotUsedBalls()[static_cast<size_t>(picks[k])]);
        deal_[GameUsedBallCount + k] = additional_[k];
    }
    // Entries 30 to 61 form the pool: 30 undealt used numbers and 2 additional ones, the 32 the
    // constructor reserved.
    m_vec_iExtraBalls.assign(deal_.begin() + DealtBallCount, deal_.end());
}

int32_t DuplicateWithAddtionalAlgorithm::PickExtraBallIndex() {
    if (m_vec_iExtraBalls.empty()) return -1;
    const auto count = static_cast<int32_t>(m_vec_iExtraBalls.size());
    return static_cast<int32_t>(stream_ != nullptr ? stream_->Range(count) : m_Rng->GenRanNumRange(count));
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

}  // namespace MathDLL_QLV002::RandomAlgorithm
