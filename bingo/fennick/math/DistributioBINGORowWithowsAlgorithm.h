#pragma once

#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/udcGameInfo.h"

#include <array>
#include <cstdint>
#include <vector>

namespace MathDLL_QLV007::RandomAlgorithm {

// Fennick's dealer. A card deal picks twelve of each column's eighteen numbers as the game balls
// and deals twelve cards of three numbers per column from them; a play deals thirty game balls,
// split between a group of three columns and one of two by a weighted table, and the other
// thirty, shuffled, are the extra-ball pool.
class DistributioBINGORowWithowsAlgorithm {
public:
    static constexpr int32_t TotalCardCount = 12;
    static constexpr int32_t TotalBallCount = 90;
    static constexpr int32_t GameUsedBallCount = 60;
    static constexpr int32_t GameNotUsedBallCount = 30;
    static constexpr int32_t PreRowBallCount = 12;
    static constexpr int32_t PreRowMaxBallCount = 18;
    static constexpr int32_t ReelX = 5;
    static constexpr int32_t ReelY = 3;
    static constexpr int32_t TotalCardCell = 15;
    static constexpr int32_t LEAST_SAME_NUMBER_COUNT = 9;
    static constexpr int32_t APPEAR_CONDITION = 3;
    static constexpr int32_t DISTRIBUTION_SETTING_COUNT = 25;
    static constexpr int32_t WEIGHTING_BASE = 920016;
    static constexpr int32_t BINGO_DISTRIBUTION_SETTING_COUNT = 10;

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

    // Throws std::invalid_argument when the table's weights do not add up to WEIGHTING_BASE.
    explicit DistributioBINGORowWithowsAlgorithm(BingoMath::IRngGenerator& rng);

    // New game balls and twelve cards; the cards, card k at 15k .. 15k + 14, ascending per card.
    const std::vector<uint32_t>& ShuffleCardNumbers();
    // Deals one play: NormalBallPool (30, dealing order) and ExtraBallPool (30, shuffled).
    void ShuffleBalls();
    // The game balls, out-of-play numbers and cards of a recorded game; always true.
    bool RecoverData(const BingoMath::udcGameInfo& info);
    void RecoverExtraBall(const std::vector<int32_t>& pool) { m_vec_iExtraBalls = pool; }

    const std::vector<uint32_t>& GameUsedBalls() const { return GameUsedBalls_; }
    const std::vector<uint32_t>& GameNotUsedBalls() const { return GameNotUsedBalls_; }
    const std::vector<uint32_t>& CardNumbers() const { return CardNumbers_; }
    const std::vector<int32_t>& NormalBallPool() const { return m_vec_iNormalBalls; }
    const std::vector<int32_t>& ExtraBallPool() const { return m_vec_iExtraBalls; }
    uint32_t IdxForBingoDistributionTable() const { return m_uiIdxForBingoDistribution_Table; }
    const std::array<int32_t, 2>& ary_iDrawBallWeightForUnitTestUse() const { return drawn_; }
    // The repeat test of a deal: how many cells hold a number that stands on nine or more cards
    // (counted from the ninth appearance on).
    static int32_t CheckSameNumberAppearCount(const std::vector<uint32_t>& cards);

private:
    void RandomBalls();
    void RandomCards();
    int32_t GetDistributionSettingIndex();
    // Group g's game balls in a random order (its columns in the table's order).
    void ShuffleGroup(const int32_t* columns, int32_t count, std::vector<int32_t>& out);

    BingoMath::IRngGenerator* m_Rng;
    std::array<uint32_t, TotalBallCount> m_ary_uiTotalBalls{};
    std::vector<uint32_t> GameUsedBalls_, GameNotUsedBalls_, CardNumbers_;
    std::vector<int32_t> m_vec_iNormalBalls, m_vec_iExtraBalls;
    std::array<WeightSetting, DISTRIBUTION_SETTING_COUNT> m_ary_WeightSetting{};
    uint32_t m_uiIdxForBingoDistribution_Table = 0;
    std::array<int32_t, 2> drawn_{};
    std::vector<int32_t> group_;
};

}  // namespace MathDLL_QLV007::RandomAlgorithm
