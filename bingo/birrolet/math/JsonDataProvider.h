#pragma once

#include "bingo/common/math/BallBonusJsonDataProvider.h"
#include "bingo/common/math/EmulatorDataSourcePath.h"

namespace MathDLL_QLV004::EmulatorProvider {

using BingoMath::EmulatorDataSourcePath;
// The Birrolet replay's files: the shared records and each card's bonus balls.
using JsonDataProvider = BingoMath::EmulatorProvider::BallBonusJsonDataProvider;

}  // namespace MathDLL_QLV004::EmulatorProvider
