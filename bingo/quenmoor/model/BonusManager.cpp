/*
 * Deals a card's bonus balls out over its rounds and carries the last balls of each round forward
 * as locked numbers. One pool grows through the loop, so a round is marked before its own balls
 * join the pool.
 */
#include "bingo/quenmoor/model/BonusManager.h"

#include <algorithm>

namespace RIZori::Quenmoor {

void BonusManager::SetAllBonusRoundBallNumbers(int32_t r_iCardID, const std::vector<int32_t>& r_ary_iBallNumbers) {
    if (IsOverCardIDRange(r_iCardID) || NotEqualBonusBallCount(static_cast<int32_t>(r_ary_iBallNumbers.size()))) return;
    BonusResultSet& set = ResultSet(r_iCardID);
    // Numbers left from another card must not lock cells here.
    m_vec_iLockedNumberPool.clear();
    constexpr size_t perRound = IBonusResultSet::kBallsPerRound;
    for (int32_t round = 0; round < kRounds; ++round) {
        // Round 0 gets an empty pool, round 1 three numbers, round 7 twenty-one.
        set.MarkNumberFromCollectBalls(round, m_vec_iLockedNumberPool);
        const auto first =
            r_ary_iBallNumbers.begin() + static_cast<std::ptrdiff_t>(perRound * static_cast<size_t>(round));
        std::array<int32_t, perRound> numbers{};
        std::copy_n(first, perRound, numbers.begin());
        set.SetBonusRoundNumbers(round, std::vector<int32_t>(numbers.begin(), numbers.end()));
        CollectLastBalls(numbers);
    }
}

void BonusManager::CollectLastBalls(const std::array<int32_t, IBonusResultSet::kBallsPerRound>& ary_TempNumbers) {
    m_vec_iLockedNumberPool.insert(m_vec_iLockedNumberPool.end(), ary_TempNumbers.end() - kLockedPerRound,
                                   ary_TempNumbers.end());
}

}  // namespace RIZori::Quenmoor
