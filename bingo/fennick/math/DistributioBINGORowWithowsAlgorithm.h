#pragma once

#include "bingo/common/math/CardSetDealer.h"
#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/udcGameInfo.h"

#include <array>
#include <cstdint>
#include <vector>

namespace MathDLL_QLV007::RandomAlgorithm {

// Fennick's dealer. A card deal is the shared one over twelve cards; a play deals thirty game
// balls, split between a group of three columns and one of two by a weighted table, and the other
// thirty, shuffled, are the extra-ball pool.
class DistributioBINGORowWithowsAlgorithm : public BingoMath::CardSetDealer<12> {
public:
    static constexpr int32_t DISTRIBUTION_SETTING_COUNT = 25;
    static constexpr int32_t WEIGHTING_BASE = 920016;
    static constexpr int32_t BINGO_DISTRIBUTION_SETTING_COUNT = 10;
    static constexpr int32_t DEALT_BALL_COUNT = 30;

    struct DistributionTable {
        std::array<int32_t, 2> Distributions;
        int32_t Weight;
    };
    struct WeightSetting {
        int32_t Base = 0, Low = 0, High = 0;
        bool IsInRange(int32_t w) const { return Low <= w && w <= High; }
    };
    static const std::array<DistributionTable, DISTRIBUTION_SETTING_COUNT>& DISTRIBUTION_TABLE();
    // Row s: the columns of group 1 (three) and of group 2 (the other two).
    static const std::array<std::array<int32_t, 3>, BINGO_DISTRIBUTION_SETTING_COUNT> BINGO_DISTRIBUTION_TABLE_GROUP1;
    static const std::array<std::array<int32_t, 2>, BINGO_DISTRIBUTION_SETTING_COUNT> BINGO_DISTRIBUTION_TABLE_GROUP2;

    // Throws std::invalid_argument when the table's weights do not add up to WEIGHTING_BASE or a
    // split does not deal DEALT_BALL_COUNT balls.
    explicit DistributioBINGORowWithowsAlgorithm(BingoMath::IRngGenerator& rng);

    // Deals one play: NormalBallPool (30, dealing order) and ExtraBallPool (30, shuffled).
    void ShuffleBalls();
    // The game balls, out-of-play numbers and cards of a recorded game; false, and nothing taken,
    // when a list is short.
    bool RecoverData(const BingoMath::udcGameInfo& info) {
        return RecoverCardSet(info.ary_uiSelectedBalls, info.ary_uiNoneSelectedBalls, info.ary_iCardNumbers);
    }
    void RecoverExtraBall(const std::vector<int32_t>& pool) { m_vec_iExtraBalls = pool; }

    // The deal's two lists handed over by buffer: `dealt` and `pool` take them, and the dealer
    // keeps their old buffers to deal into next (what it then lists is theirs).
    void HandOverDeal(std::vector<int32_t>& dealt, std::vector<int32_t>& pool) {
        m_vec_iNormalBalls.swap(dealt);
        m_vec_iExtraBalls.swap(pool);
    }
    const std::vector<int32_t>& NormalBallPool() const { return m_vec_iNormalBalls; }
    const std::vector<int32_t>& ExtraBallPool() const { return m_vec_iExtraBalls; }
    uint32_t IdxForBingoDistributionTable() const { return m_uiIdxForBingoDistribution_Table; }
    const std::array<int32_t, 2>& ary_iDrawBallWeightForUnitTestUse() const { return drawn_; }

private:
    // The distribution row of a weight drawn from 1 .. WEIGHTING_BASE.
    int32_t SettingIndexOf(int32_t w) const;
    // One play's deal, range(low, high) drawing low .. high - 1 and shuffle(values, n) shuffling.
    template <class Range, class Shuffle>
    void Deal(Range range, Shuffle shuffle);

    std::vector<int32_t> m_vec_iNormalBalls, m_vec_iExtraBalls;
    std::array<WeightSetting, DISTRIBUTION_SETTING_COUNT> m_ary_WeightSetting{};
    // Each row's High, for a search over them.
    std::array<int32_t, DISTRIBUTION_SETTING_COUNT> highs_{};
    uint32_t m_uiIdxForBingoDistribution_Table = 0;
    std::array<int32_t, 2> drawn_{};
    // The source's stream when every draw of a deal can be made from it inline, else null.
    BingoMath::SeededStream* stream_ = nullptr;
};

}  // namespace MathDLL_QLV007::RandomAlgorithm
