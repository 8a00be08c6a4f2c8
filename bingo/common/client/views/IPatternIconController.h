#pragma once

#include <cstdint>

namespace Korvane::Bingo::Client {

// The pattern-icon panel as the game flow drives it directly.
class IPatternIconController {
public:
    virtual ~IPatternIconController() = default;
    virtual void StandBy() = 0;
    // Switches the icons off; without resetShining the patterns lit so far stay remembered.
    virtual void StandBy(bool resetShining) {
        if (resetShining) StandBy();
    }
    virtual void RecoverData(int32_t iBallCount) = 0;
    virtual void RecoverData(int32_t iBallCount, bool bIsGameEnd) = 0;
    // Lights the icon of one pattern id the shown ball won.
    virtual void Toggle(int32_t) {}
    // Lights again every pattern lit since the last full stand-by.
    virtual void ToggleByShinging() {}
    // The percentage bonus shown on the win; 0 when none.
    virtual int32_t percent() const { return 0; }
};

}  // namespace Korvane::Bingo::Client
