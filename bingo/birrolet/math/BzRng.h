#pragma once

#include "bingo/common/math/BzRng.h"
#include "bingo/common/math/HalfOpenRange2.h"
#include "bingo/common/math/SeededRng.h"

namespace MathDLL_QLV004::Rng {

// Birrolet's draws of a range exclude the upper bound.
using BingoMath::HalfOpenRange2;
// The live source (secure range draws, freshly seeded fractions and permutations).
using BzRng = HalfOpenRange2<BingoMath::BzRng>;
// The repeatable source of tests, scripted runs and the simulator.
using SeededRng = HalfOpenRange2<BingoMath::SeededRng>;

}  // namespace MathDLL_QLV004::Rng
