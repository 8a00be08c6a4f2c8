#pragma once

#include "bingo/common/math/DistributionWeightingAlgorithm.h"
#include "bingo/quenmoor/math/DynamicDistributionWeighting.h"
#include "bingo/quenmoor/math/IRngGenerator.h"
#include "bingo/quenmoor/math/udcGameInfo.h"

namespace MathDLL_QLV003::RandomAlgorithm {
using DistributionWeightingAlgorithm = BingoMath::DistributionWeightingAlgorithm;
}  // namespace MathDLL_QLV003::RandomAlgorithm
