#pragma once

#include "slot/framework/link/LinkLockSymbolView.h"

namespace Korvane::Slot::Norvessa_Fire {

// A cell of the game's lock grid: its value takes part in the fire waves once `canWave` is set
// (a locked C2, or a C3 after its own wave), and a wave doubles the value it shows.
class LockSymbolView : public LinkLockSymbolView {
public:
    bool canWave = false;
    float waveBallGrowDuration = 0.15f;
    float waveBallShrinkDuration = 0.15f;
    float waveBallBiggestDuration = 0;
    float waveNumberGrowDuration = 0.12f;
    float waveNumberShrinkDuration = 0.1f;
    float waveNumberBiggestDuration = 0.05f;
    float waveBallSize = 1.2f;
    float waveNumberSize = 1.3f;

    LockSymbolView() = default;
    LockSymbolView(const LockSymbolView&) = default;

    bool IsShowing() const { return isShowing; }
    // A wave reaches the cell: shown and taking part, its ball swells and its value doubles.
    void DoWave();
};

}  // namespace Korvane::Slot::Norvessa_Fire
