/*
 * Holds sound names as compile-time constants, so the struct carries no state and needs no
 * instance.
 */
#pragma once

namespace Korvane::Slot::Ilvanta {

struct FeatureSound {
    static constexpr const char* EXPAND_WILD = "Sound_SymbolM1Change";
    static constexpr const char* FREE_BACKGROUND_01 = "Sound_FreeBackground01";
    static constexpr const char* FREE_BACKGROUND_02 = "Sound_FreeBackground02";
    static constexpr const char* FREE_BACKGROUND_03 = "Sound_FreeBackground03";
};

}  // namespace Korvane::Slot::Ilvanta
