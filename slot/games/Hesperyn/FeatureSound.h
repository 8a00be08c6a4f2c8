#pragma once

namespace Korvane::Slot::Hesperyn {

struct FeatureSound {
    static constexpr const char* FREE_HIT = "Sound_FreeHit0";                // + the scatter's number on the screen
    static constexpr const char* WILD_MOVE = "Sound_FreeWILDMove";           // a lock wild slides in
    static constexpr const char* COLLECT_SPINS = "Sound_FreeCollectSpins0";  // + 1 to 5, rising with the count
    static constexpr const char* ADD_NUM = "Sound_FreeAddNum";               // + a two-digit step of the count-out
    static constexpr const char* BACKGROUND_R2 = "Sound_FreeBackgroundR2";   // the music of bout 2
    static constexpr const char* BACKGROUND_R3 = "Sound_FreeBackgroundR3";   // the music of bout 3
};

}  // namespace Korvane::Slot::Hesperyn
