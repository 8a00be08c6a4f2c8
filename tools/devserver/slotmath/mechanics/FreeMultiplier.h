#pragma once

#include "tools/devserver/slotmath/SlotMath.h"

#include <cstdint>
#include <vector>

namespace slotmath {

// A multiplier of the free game's wins that changes between rounds: a wheel that may turn in a
// free round and sets the multiplier from that round on, or a step each time a round retriggers.
struct FreeMultiplier {
    std::vector<int32_t> wheel;      // the wheel's values in wheel order; empty: no wheel
    int32_t wheelChance = 0;         // free rounds in a thousand that turn the wheel
    std::vector<int32_t> retrigger;  // the multiplier after 0, 1, 2 ... retriggers, the last holding on; empty: none
    // The multiplier of the first, second ... free round, the last holding on; empty: none. With
    // it the choice's multiplier pays once, on the free game's total when it ends, not per round.
    std::vector<int32_t> rounds;
    // The free round's number is its multiplier: 1, 2, 3 ... to the end of the free game.
    bool rising = false;
    // A symbol that raises the multiplier where it lands: the free game starts at a value of
    // `startValues` drawn by `startWeights`, and each of these symbols on a round's screen adds
    // `raiseStep`, up to `raiseTop`, for that round and the rest. -1: no symbol raises it.
    int32_t raiseSymbol = -1;
    int32_t raiseStep = 1;
    int32_t raiseTop = 1;
    std::vector<int32_t> startValues;
    std::vector<int32_t> startWeights;  // one per start value
};

// The title's changing multiplier, for the parsers of the keys that fill it: the one already begun,
// or a new one.
inline FreeMultiplier& ChangingMultiplier(SlotMath& math) {
    if (const FreeMultiplier* changing = math.parameters.Find<FreeMultiplier>())
        return const_cast<FreeMultiplier&>(*changing);
    return math.parameters.Add<FreeMultiplier>();
}

}  // namespace slotmath
