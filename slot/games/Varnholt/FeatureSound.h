#pragma once

#include <string>

namespace Korvane::Slot::Varnholt {

struct FeatureSound {
    static constexpr const char* Free_Reel_Up = "Sound_FreeReelUp";
    static constexpr const char* Free_Reel_Move = "Sound_FreeReelMove";
    static constexpr const char* WWSymbolWinSound = "Sound_BaseSymbolWW";
    static constexpr const char* MSymbolWinSound = "Sound_FreeFiveOfKindM{0}";

    // The five-of-a-kind sound of a high symbol: its id less one in place of the placeholder.
    static std::string GetFreeMSymbolWinSound(int symbolID) {
        std::string name = MSymbolWinSound;
        return name.replace(name.find("{0}"), 3, std::to_string(symbolID - 1));
    }
};

}  // namespace Korvane::Slot::Varnholt
