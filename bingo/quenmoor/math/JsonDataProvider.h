#pragma once

#include "bingo/common/math/BallBonusJsonDataProvider.h"
#include "bingo/quenmoor/math/EmulatorRecords.h"

namespace MathDLL_QLV003::EmulatorProvider {

using BingoMath::EmulatorDataSourcePath;
// The Quenmoor replay's files: the shared records and each card's bonus balls.
using JsonDataProvider = BingoMath::EmulatorProvider::BallBonusJsonDataProvider;

}  // namespace MathDLL_QLV003::EmulatorProvider
