/*
 * Holds the sound names for the figures and scrolls as shared constants, so that code playing a
 * sound need not repeat the string.
 */
#pragma once

namespace Korvane::Slot::Kestavar {

struct FeatureSound {
    // The three levels are separate names; choosing between them is left to the caller.
    static constexpr const char* KESTAVAR_MULTIPLY_LV1 = "Sound_FreeR2SymbolWWHitLv1";
    static constexpr const char* KESTAVAR_MULTIPLY_LV2 = "Sound_FreeR2SymbolWWHitLv2";
    static constexpr const char* KESTAVAR_MULTIPLY_LV3 = "Sound_FreeR2SymbolWWHitLv3";
    static constexpr const char* KESTAVAR_JUMP_OUT = "Sound_FreeR2SymbolWWEnd";
    static constexpr const char* KESTAVAR_JUMP_IN_LANDING = "Sound_FreeR2SymbolWWStart_01";
    static constexpr const char* KESTAVAR_FULL_JUMP_IN_LANDING = "Sound_FreeR2SymbolWWStart_02";
    // The one name here without the Sound_FreeR2 prefix.
    static constexpr const char* KESTAVAR_WILD_SYMBOL = "Sound_BaseSymbolWW";
    static constexpr const char* KESTAVAR_ROUND2_SLASH_BOARD = "Sound_FreeR2TransitionTile";
    static constexpr const char* KESTAVAR_TAKE_SCROLL_SOUND = "Sound_FreeR2TransitionGet";
};

}  // namespace Korvane::Slot::Kestavar
