#pragma once

#include "slot/framework/win/ScatterScreenCmd.h"

#include <vector>

namespace Korvane::Slot {

// Marks, when the result arrives, which scatter cells play their landing: every scatter of the
// first three reels, the fourth reel's once one has landed, never the fifth or later; with
// `isSequence` a reel without a scatter ends the chain.
class WinScatterHitCmd : public ScatterScreenCmd {
public:
    std::vector<bool> ReelWithScatter;  // scatters can land on that reel

    void ParseScatterHitData();
};

}  // namespace Korvane::Slot
