#pragma once

#include "bingo/common/math/DistributionWeightingAlgorithm.h"
#include "bingo/halvane/math/MaintainRateExtraBallCreditCalculator.h"
#include "engine/runtime/Decimal.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace MathDLL_QLV005::RandomAlgorithm {

// The shared dealer with Halvane's extra-ball side: the maintained-rate calculator keeps the pool's
// numbers in step with the dealer's pool, which it reads in place to pick the extra balls it priced.
class DistributionWeightingWithCreditCalculateAlgorithm : public BingoMath::DistributionWeightingAlgorithm {
public:
    DistributionWeightingWithCreditCalculateAlgorithm(BingoMath::IRngGenerator& rngGenerator,
                                                      const BingoMath::DynamicDistributionWeighting& r_dynamicRTP);

    void ShuffleBalls() override;
    // The pool index of the calculator's pick. Inline, as the extra-ball steps call these two
    // from the math's own code once a ball.
    int32_t PickExtraBallIndex() { return PickExtraBallIndex(ExtraBallPool()); }
    // The same from a pool the caller keeps for the dealer's (its balls the same, in its order).
    int32_t PickExtraBallIndex(std::span<const int32_t> pool) {
        const int32_t ball = m_ExtraBallCreditCalculator.PickExtraBallNumber(pool);
        auto it = std::find(pool.begin(), pool.end(), ball);
        return it == pool.end() ? -1 : static_cast<int32_t>(it - pool.begin());
    }
    // A ball taken from such a pool, `left` being what remains of it: gone from the price's groups.
    void ExtraBallTaken(int32_t ball, std::span<const int32_t> left) {
        m_ExtraBallCreditCalculator.RemoveExtraBallByNumber(ball, left);
    }
    bool RemoveExtraBallByIndex(int32_t idx) override {
        const std::vector<int32_t>& pool = ExtraBallPool();
        if (idx < 0 || idx >= static_cast<int32_t>(pool.size())) return false;
        const int32_t ball = pool[static_cast<size_t>(idx)];
        if (!BingoMath::DistributionWeightingAlgorithm::RemoveExtraBallByIndex(idx)) return false;
        // The calculator's pool is this one's numbers, so the ball was in it.
        m_ExtraBallCreditCalculator.RemoveExtraBallByNumber(ball, ExtraBallPool());
        return true;
    }
    // By number, through RemoveExtraBallByIndex; a number not in the pool is not removed.
    void RemoveExtraBallByNumber(int32_t number) override;
    void RecoverExtraBall(const std::vector<int32_t>& data) override;

    engine::Decimal GetCreditAndDetermineGroup(int32_t top, const std::array<int32_t, 60>& possible, int32_t count,
                                               int32_t total) {
        return m_ExtraBallCreditCalculator.GetCreditAndDetermineGroup(top, possible, count, total);
    }
    int64_t GetCreditThousandthsAndDetermineGroup(int32_t top, const std::array<int32_t, 60>& possible, int32_t count,
                                                  int32_t total, uint64_t mayGain, uint64_t moved = ~uint64_t{0}) {
        return m_ExtraBallCreditCalculator.GetCreditThousandthsAndDetermineGroup(top, possible, count, total, mayGain,
                                                                                 moved);
    }
    void RandomGroupRatio() { m_ExtraBallCreditCalculator.RandomGroupRatio(); }
    void SetGroupRatio(int32_t iGroupRatio) { m_ExtraBallCreditCalculator.SetGroupRatio(iGroupRatio); }
    const Core::MaintainRateExtraBallCreditCalculator& Calculator() const { return m_ExtraBallCreditCalculator; }

private:
    // The deal's pool as a number set, from the cells it left undealt: per card and group of five
    // cells, the numbers of each set of them. False when the cards hold a number outside 1..60.
    bool PoolFromCells(uint64_t& pool);
    void KeepCellNumbers();

    Core::MaintainRateExtraBallCreditCalculator m_ExtraBallCreditCalculator;
    static constexpr size_t kGroups = 3;
    std::array<std::array<std::array<uint64_t, 32>, kGroups>, kCards> cellNumbers_{};
    uint64_t cellNumbersStamp_ = 0;
    bool cellNumbersValid_ = false;
};

}  // namespace MathDLL_QLV005::RandomAlgorithm
