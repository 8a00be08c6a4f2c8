#pragma once

#include "tools/devserver/slotmath/SlotGame.h"

namespace slotmath::mechanics {

// The face change of a free round, after its own screen is paid: by the mechanic's chance, when the
// first reel shows a mask, every mask turns into one change symbol drawn by weight, and the changed
// screen pays at `multiplier` beside the landed one. The change stands only when the change
// symbol wins on the changed screen; `free.changeSymbol` stays -1 otherwise.
void PlayFaceChange(const SlotMath& math, const Evaluator& evaluator, SpinRandom& random, const Stake& stake,
                    int64_t totalBet, int32_t multiplier, FreeRound& free);

// The bonus wheel of a base screen: enough bonus symbols stop the wheel on a multiple of the total bet.
void PlayBonusWheel(const SlotMath& math, SpinRandom& random, int64_t totalBet, const Round& base,
                    BonusWheelGame& bonus);

}  // namespace slotmath::mechanics
