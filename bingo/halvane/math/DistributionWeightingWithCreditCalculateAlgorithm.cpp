#include "bingo/halvane/math/DistributionWeightingWithCreditCalculateAlgorithm.h"

#include <algorithm>

namespace MathDLL_QLV005::RandomAlgorithm {

DistributionWeightingWithCreditCalculateAlgorithm::DistributionWeightingWithCreditCalculateAlgorithm(
    BingoMath::IRngGenerator& rngGenerator, const BingoMath::DynamicDistributionWeighting& r_dynamicRTP)
    : BingoMath::DistributionWeightingAlgorithm(rngGenerator, r_dynamicRTP),
      m_ExtraBallCreditCalculator(rngGenerator, r_dynamicRTP.iGameRTP()) {}

void DistributionWeightingWithCreditCalculateAlgorithm::ShuffleBalls() {
    BingoMath::DistributionWeightingAlgorithm::ShuffleBalls();
    // The deal's own balls, read in place: the pool lists are written only when first read.
    m_ExtraBallCreditCalculator.SetExtraBalls(DealtExtraBalls());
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
