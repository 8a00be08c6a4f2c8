#pragma once

#include "bingo/common/math/PatternBingoCard.h"
#include "bingo/quenmoor/math/DynamicDistributionWeighting.h"
#include "bingo/quenmoor/math/MathDefine.h"
#include "bingo/quenmoor/math/PBBall.h"
#include "bingo/quenmoor/math/PayTable.h"
#include "bingo/quenmoor/math/SpinResultData.h"

namespace MathDLL_QLV003::Data {
using PatternBingoCard = BingoMath::PatternBingoCard;
}  // namespace MathDLL_QLV003::Data
