#pragma once

#include "bingo/common/math/IRngGenerator.h"
#include "bingo/mirazel/math/DynamicDistributionWeighting.h"

#include <array>
#include <cstdint>
#include <vector>

namespace MathDLL_QLV009::RandomAlgorithm {

// Mirazel's cards and balls. A card set splits the 90 balls into 60 usable ones (12 per column)
// and 30 that stand on no card (6 per column), and deals 20 cards of 3 usable numbers per column.
// A round deals 30 of the 60 usable balls, as many from columns B, N, O as a weighted row says,
// and leaves the other 30 as the extra-ball pool.
class DistributioBINGORowWithowsAlgorithm {
public:
    static constexpr int32_t TotalCardCount = 20;
    static constexpr int32_t TotalCardCell = 15;
    static constexpr int32_t TotalBallCount = 90;
    static constexpr int32_t GameUsedBallCount = 60;
    static constexpr int32_t GameNotUsedBallCount = 30;
    static constexpr int32_t PreRowBallCount = 12;
    static constexpr int32_t PreRowMaxBallCount = 18;
    static constexpr int32_t ReelX = 5;
    static constexpr int32_t ReelY = 3;
    static constexpr int32_t kDealt = 30;
    static constexpr int32_t LEAST_SAME_NUMBER_COUNT = 9;
    static constexpr int32_t APPEAR_CONDITION = 3;

    // One row of the distribution table: its counts, its weight and the draws it answers.
    struct Row {
        std::array<int32_t, 2> Distributions{};
        int32_t Weight = 0;
        int64_t Low = 0, High = 0;
    };

    // Throws std::invalid_argument when the weights of the set in use do not add up to the
    // set's stated total. Both arguments outlive the generator.
    DistributioBINGORowWithowsAlgorithm(BingoMath::IRngGenerator& rng, const DynamicDistributionWeighting& weighting);

    // Draws a new card set: the usable balls and the 20 cards (card i at 15 i .. 15 i + 14, each
    // card ascending). The generator's own array, overwritten by the next draw.
    const std::vector<uint32_t>& ShuffleCardNumbers();
    // Draws a round from the usable balls.
    void ShuffleBalls();
    // Takes a recovered card set (60 usable, 30 others, 300 card numbers); the caller checked it.
    bool RecoverData(const std::vector<uint32_t>& used, const std::vector<uint32_t>& notUsed,
                     const std::vector<uint32_t>& cards);
    void RecoverExtraBall(const std::vector<int32_t>& pool) { m_vec_iExtraBalls = pool; }

    const std::vector<uint32_t>& GameUsedBalls() const { return GameUsedBalls_; }
    const std::vector<uint32_t>& GameNotUsedBalls() const { return GameNotUsedBalls_; }
    const std::vector<uint32_t>& CardNumbers() const { return CardNumbers_; }
    const std::vector<int32_t>& NormalBallPool() const { return m_vec_iNormalBalls; }
    const std::vector<int32_t>& ExtraBallPool() const { return m_vec_iExtraBalls; }
    const std::array<Row, DynamicDistributionWeighting::kRows>& Table() const { return table_; }
    int64_t iWEIGHTING() const { return iWEIGHTING_; }
    // The row of a draw x in 1 .. iWEIGHTING - 1; 0 when none holds it.
    int32_t RowOf(int64_t x) const;
    // The row of the last round drawn.
    int32_t LastRow() const { return lastRow_; }

private:
    void RandomBalls();
    void RandomCards();
    void DealCards();

    BingoMath::IRngGenerator* m_Rng;
    const DynamicDistributionWeighting* m_dynamicRTP;
    int64_t iWEIGHTING_ = 0;
    std::array<Row, DynamicDistributionWeighting::kRows> table_{};
    std::array<uint32_t, TotalBallCount> m_ary_uiTotalBalls{};
    std::vector<uint32_t> GameUsedBalls_, GameNotUsedBalls_, CardNumbers_;
    std::vector<int32_t> m_vec_iNormalBalls, m_vec_iExtraBalls;
    int32_t lastRow_ = 0;
};

}  // namespace MathDLL_QLV009::RandomAlgorithm
