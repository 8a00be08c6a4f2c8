#pragma once

#include <cstdint>
#include <string>

namespace Korvane::Slot::Brevanor {

struct FeatureSound {
    static constexpr const char* FIX_WW_MOVE = "Sound_FreeSymbolStackedWWMove";
    static constexpr const char* FREE_BGM_01 = "Sound_FreeBackground1";
    static constexpr const char* FREE_BGM_02 = "Sound_FreeBackground2";
    static constexpr const char* FREE_BGM_03 = "Sound_FreeBackground3";
    static constexpr const char* BONUS_ROUND = "Sound_FreeNextRound{0}";
    static constexpr const char* FIX_WW = "Sound_FreeSymbolStackedWW{0}";

    // The stacked wilds' win sound of a stage count.
    static std::string GetFixWildSound(int32_t count) { return "Sound_FreeSymbolStackedWW" + std::to_string(count); }
    // The sound of an added stage's number.
    static std::string GetBonusRoundSound(int32_t round) { return "Sound_FreeNextRound" + std::to_string(round); }
};

}  // namespace Korvane::Slot::Brevanor
