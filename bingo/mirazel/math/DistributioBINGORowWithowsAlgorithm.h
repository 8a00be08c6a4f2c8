#pragma once

#include "bingo/common/math/CardSetDealer.h"
#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/SeededStream.h"
#include "bingo/mirazel/math/DynamicDistributionWeighting.h"

#include <array>
#include <cstdint>
#include <vector>

namespace MathDLL_QLV009::RandomAlgorithm {

// Mirazel's cards and balls: the shared twenty-card set over 1..90 (60 usable balls, 12 per
// column, and 30 on no card). A round deals 30 of the 60 usable balls, as many from columns B, N, O
// as a weighted row says, and leaves the other 30 as the extra-ball pool.
class DistributioBINGORowWithowsAlgorithm : public BingoMath::TwentyCardSetDealer {
public:
    static constexpr int32_t kDealt = 30;

    // One row of the distribution table: its counts, its weight and the draws it answers.
    struct Row {
        std::array<int32_t, 2> Distributions{};
        int32_t Weight = 0;
        int64_t Low = 0, High = 0;
    };

    // Throws std::invalid_argument when the weights of the set in use do not add up to the
    // set's stated total. Both arguments outlive the generator.
    DistributioBINGORowWithowsAlgorithm(BingoMath::IRngGenerator& rng, const DynamicDistributionWeighting& weighting);

    // Draws a round from the usable balls.
    void ShuffleBalls();
    // Takes a recovered card set (60 usable, 30 others, 300 card numbers); the caller checked it.
    bool RecoverData(const std::vector<uint32_t>& used, const std::vector<uint32_t>& notUsed,
                     const std::vector<uint32_t>& cards) {
        return RecoverCardSet(used, notUsed, cards);
    }
    void RecoverExtraBall(const std::vector<int32_t>& pool) { m_vec_iExtraBalls = pool; }

    const std::vector<int32_t>& NormalBallPool() const { return m_vec_iNormalBalls; }
    const std::vector<int32_t>& ExtraBallPool() const { return m_vec_iExtraBalls; }
    const std::array<Row, DynamicDistributionWeighting::kRows>& Table() const { return table_; }
    int64_t iWEIGHTING() const { return iWEIGHTING_; }
    // The row of a draw x in 1 .. iWEIGHTING - 1; 0 when none holds it.
    int32_t RowOf(int64_t x) const;
    // The row of the last round drawn.
    int32_t LastRow() const { return lastRow_; }

private:
    // The balls of group 1 (columns B, N, O) and group 2 (I, G).
    static constexpr int32_t kFirst = 3 * PreRowBallCount, kSecond = 2 * PreRowBallCount;

    // The count of the rows' bounds below x, found by halving without a branch.
    size_t BoundsBelow(int64_t x) const;
    // The deal drawn from the source's stream inline, the weight draw too.
    void DealFromStream();
    // The deal of the row lastRow_, shuffle(values, n) making the source's shuffles.
    template <class Shuffle>
    void Deal(Shuffle&& shuffle);

    // The source's stream, and its range rule, when it has one (InlineDraws, InlineRange2Extent).
    BingoMath::SeededStream* stream_;
    int32_t range2Extent_;
    const DynamicDistributionWeighting* m_dynamicRTP;
    int64_t iWEIGHTING_ = 0;
    std::array<Row, DynamicDistributionWeighting::kRows> table_{};
    // The rows' upper bounds, padded to a power of two with bounds no draw reaches.
    std::array<int64_t, 32> highs_;
    std::vector<int32_t> m_vec_iNormalBalls, m_vec_iExtraBalls;
    // A deal's groups, then its dealt and pooled balls, each with room past its balls for a copy
    // of a whole group at any count taken.
    std::array<int32_t, 2 * kFirst> first_{};
    std::array<int32_t, 2 * kSecond> second_{};
    std::array<int32_t, kFirst + kSecond> dealt_{}, extra_{};
    int32_t lastRow_ = 0;
};

}  // namespace MathDLL_QLV009::RandomAlgorithm
