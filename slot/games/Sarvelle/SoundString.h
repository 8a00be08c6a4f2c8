/*
 * Keeps two sound names as compile-time strings, so each is spelled once.
 */
#pragma once

namespace Korvane::Slot::Sarvelle {

struct SoundString {
    static constexpr const char* MAX_ADD_WILD_SOUND = "Sound_FreeSymbolWW_Max";
    static constexpr const char* FLY_WILD_SOUND = "Sound_FreeSymbolWW";
};

}  // namespace Korvane::Slot::Sarvelle
