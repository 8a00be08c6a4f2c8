#pragma once

#include "bingo/common/math/BzRng.h"
#include "bingo/common/math/HalfOpenRange2.h"
#include "bingo/common/math/SeededRng.h"

namespace MathDLL_QLV005::Rng {

// Halvane's draws of a range exclude the upper bound: a weight table's last value is never drawn.
// The live source (secure range draws, freshly seeded fractions and permutations).
using BzRng = BingoMath::HalfOpenRange2<BingoMath::BzRng>;
// The repeatable source of tests, scripted runs and the simulator.
using SeededRng = BingoMath::HalfOpenRange2<BingoMath::SeededRng>;

}  // namespace MathDLL_QLV005::Rng
