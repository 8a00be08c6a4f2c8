#pragma once

#include <cstdint>
#include <string>

namespace Korvane::Slot::Brevanor {

// Animation state names; the numbered ones name the scene's states, so keep their spelling.
struct FeatureClip {
    static constexpr const char* LOCK_WILD_DISAPPEAR = "disappear";
    static constexpr const char* LOCK_WILD_SHOW = "show";
    static constexpr const char* LOCK_WILD_IDLE = "Idle";
    static constexpr const char* UI_ADD_ROUND = "AddRound";
    static constexpr const char* UI_ROUND = "Free_FeatureAddRound{0}";
    static constexpr const char* UI_ROUND_2 = "AddRound_Number2";
    static constexpr const char* UI_ROUND_3 = "AddRound_Number3";
    static constexpr const char* UI_ROUND_4 = "AddRound_Number4";
    static constexpr const char* UI_ROUND_5 = "AddRound_Number5";
    static constexpr const char* UI_ADD_SWORD = "Free_FeatureSwordGotRound";

    static std::string GetUIRoundClipName(int32_t number) { return "Free_FeatureAddRound" + std::to_string(number); }
    // Every added stage's sword plays the same state.
    static std::string GetUISwordClipName(int32_t) { return UI_ADD_SWORD; }
};

}  // namespace Korvane::Slot::Brevanor
