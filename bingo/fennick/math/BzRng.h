#pragma once

#include "bingo/common/math/BzRng.h"
#include "bingo/common/math/HalfOpenRange2.h"
#include "bingo/common/math/SeededRng.h"

namespace MathDLL_QLV007::Rng {

// Fennick's draws of a range exclude the upper bound (20 to 30 gives 20 to 29).
// The live source (secure range draws, freshly seeded fractions and permutations).
using BzRng = BingoMath::HalfOpenRange2<BingoMath::BzRng>;
// The repeatable source of tests, scripted runs and the simulator.
using SeededRng = BingoMath::HalfOpenRange2<BingoMath::SeededRng>;

}  // namespace MathDLL_QLV007::Rng
