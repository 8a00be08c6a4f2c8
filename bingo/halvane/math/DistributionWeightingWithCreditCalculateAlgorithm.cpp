#include "bingo/halvane/math/DistributionWeightingWithCreditCalculateAlgorithm.h"

#include <algorithm>

namespace MathDLL_QLV005::RandomAlgorithm {

DistributionWeightingWithCreditCalculateAlgorithm::DistributionWeightingWithCreditCalculateAlgorithm(
    BingoMath::IRngGenerator& rngGenerator, const BingoMath::DynamicDistributionWeighting& r_dynamicRTP)
    : BingoMath::DistributionWeightingAlgorithm(rngGenerator, r_dynamicRTP),
      m_ExtraBallCreditCalculator(rngGenerator, r_dynamicRTP.iGameRTP()) {}

void DistributionWeightingWithCreditCalculateAlgorithm::ShuffleBalls() {
    BingoMath::DistributionWeightingAlgorithm::ShuffleBalls();
    // The deal's pool is the numbers of the cells it left, a few look-ups per card; else its
    // own balls, read in place (the pool lists are written only when first read).
    uint64_t pool = 0;
    if (PoolFromCells(pool))
        m_ExtraBallCreditCalculator.SetExtraBalls(pool, DealtExtraBalls().size());
    else
        m_ExtraBallCreditCalculator.SetExtraBalls(DealtExtraBalls());
}

void DistributionWeightingWithCreditCalculateAlgorithm::KeepCellNumbers() {
    cellNumbersStamp_ = CardCellsStamp();
    cellNumbersValid_ = true;
    for (size_t k = 0; k < static_cast<size_t>(kCards); ++k) {
        const auto& cells = CardCells()[k];
        for (size_t g = 0; g < kGroups; ++g) {
            // Mark bit 5g + b stands for cell 14 - (5g + b).
            std::array<uint64_t, 5> bits{};
            for (size_t b = 0; b < 5; ++b) {
                const int32_t n = cells[14 - (5 * g + b)];
                cellNumbersValid_ = cellNumbersValid_ && n >= 1 && n <= kBalls;
                bits[b] = n >= 1 && n <= kBalls ? uint64_t{1} << (n - 1) : 0;
            }
            for (size_t v = 0; v < 32; ++v) {
                uint64_t set = 0;
                for (size_t b = 0; b < 5; ++b)
                    if ((v >> b & 1) != 0) set |= bits[b];
                cellNumbers_[k][g][v] = set;
            }
        }
    }
}

bool DistributionWeightingWithCreditCalculateAlgorithm::PoolFromCells(uint64_t& pool) {
    if (!DealtCellsCurrent()) return false;
    if (cellNumbersStamp_ != CardCellsStamp()) KeepCellNumbers();
    if (!cellNumbersValid_) return false;
    // Every number is one of 1..60, so each ball of the pool counts, as SetExtraBalls counts them.
    uint64_t set = 0;
    for (size_t k = 0; k < static_cast<size_t>(kCards); ++k) {
        const auto left = static_cast<uint32_t>(~DealtCells()[k]) & 0x7FFFu;
        set |= cellNumbers_[k][0][left & 31] | cellNumbers_[k][1][left >> 5 & 31] | cellNumbers_[k][2][left >> 10];
    }
    pool = set;
    return true;
}

void DistributionWeightingWithCreditCalculateAlgorithm::RemoveExtraBallByNumber(int32_t number) {
    const std::vector<int32_t>& pool = ExtraBallPool();
    auto it = std::find(pool.begin(), pool.end(), number);
    RemoveExtraBallByIndex(it == pool.end() ? -1 : static_cast<int32_t>(it - pool.begin()));
}

void DistributionWeightingWithCreditCalculateAlgorithm::RecoverExtraBall(const std::vector<int32_t>& data) {
    m_ExtraBallCreditCalculator.SetExtraBalls(data);
    BingoMath::DistributionWeightingAlgorithm::RecoverExtraBall(data);
}

}  // namespace MathDLL_QLV005::RandomAlgorithm
