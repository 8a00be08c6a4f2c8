#pragma once

#include "bingo/common/math/BallBonusJsonDataProvider.h"

namespace MathDLL_QLV009::EmulatorProvider {

using BingoMath::EmulatorDataSourcePath;
// The Mirazel replay's files: the shared records, each card's bonus numbers and the multipliers
// (the replay deals ten zeros whatever they say).
using JsonDataProvider = BingoMath::EmulatorProvider::MultiplierJsonDataProvider;
using JsonBonusDataSet = JsonDataProvider::JsonBonusDataSet;
using PexonMultiplier = BingoMath::EmulatorProvider::JsonMultiplier;

}  // namespace MathDLL_QLV009::EmulatorProvider
