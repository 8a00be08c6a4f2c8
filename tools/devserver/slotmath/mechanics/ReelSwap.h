#pragma once

#include "tools/devserver/slotmath/SlotGame.h"

namespace slotmath::mechanics {

// The reel swap of a free round, after its own screen is paid: by the mechanic's chance one of
// the reels before the last trades places with the last, and the swapped screen pays at
// `multiplier` beside the landed one. `free.swapReel` stays -1 for a round without a swap.
void PlayReelSwap(const SlotMath& math, const Evaluator& evaluator, SpinRandom& random, const Stake& stake,
                  int64_t totalBet, int32_t multiplier, FreeRound& free);

}  // namespace slotmath::mechanics
