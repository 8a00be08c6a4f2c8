#pragma once

#include <cstdint>

namespace Korvane::Slot::Glimmerak {

struct FeatureEvent {
    static constexpr const char* ON_NEW_LOCK_WILD_SHOW = "FeatureEvent.ON_NEW_LOCK_WILD_SHOW";
    static constexpr const char* ON_NEW_LOCK_WILD_COMPLETE = "FeatureEvent.ON_NEW_LOCK_WILD_COMPLETE";
    static constexpr const char* ON_SHIFT_COMPLETE = "FeatureEvent.ON_SHIFT_COMPLETE";
    // The round's wild record is parsed and its moves worked out.
    static constexpr const char* ON_FEATURE_DATA_COMPLETE = "FeatureEvent.ON_FEATURE_DATA_COMPLETE";
};

struct FeatureSound {
    static constexpr const char* GLIMMERAK_SHOW_SOUND = "Sound_FreeSymbolM1ChangeWW";
    static constexpr const char* GLIMMERAK_SHIFT_SOUND_01 = "Sound_FreeSymbolWWMove_01";
    static constexpr const char* GLIMMERAK_SHIFT_SOUND_02 = "Sound_FreeSymbolWWMove_01";
    static constexpr const char* GLIMMERAK_SHIFT_SOUND_03 = "Sound_FreeSymbolWWMove_01";
    static constexpr const char* GLIMMERAK_SHIFT_SOUND_04 = "Sound_FreeSymbolWWMove_01";
    static constexpr const char* FREE_BACKGROUND_BGM_01 = "Sound_FreeBackground_01";
    static constexpr const char* FREE_BACKGROUND_BGM_02 = "Sound_FreeBackground_02";
    static constexpr const char* FREE_BACKGROUND_BGM_03 = "Sound_FreeBackground_03";
};

// Animation ids of the overlay cells: each plays the state named by its digits.
struct FeatureGlimmerakClip {
    static constexpr int32_t GLIMMERAK_SHOW = 2;   // a new wild locks
    static constexpr int32_t GLIMMERAK_SHIFT = 3;  // a wild moves one reel
};

}  // namespace Korvane::Slot::Glimmerak
