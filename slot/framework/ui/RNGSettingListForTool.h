#pragma once

#include <string>
#include <vector>

namespace Korvane::Slot {

// One named preset of the developer panel: its random numbers as comma-separated text.
struct SlotRngSettingForTool {
    std::string RngName;
    std::string RNG;

    SlotRngSettingForTool Clone() const { return *this; }
};

// The developer panel's presets, made in the editor.
struct RNGSettingListForTool {
    std::vector<SlotRngSettingForTool> settings;
};

}  // namespace Korvane::Slot
