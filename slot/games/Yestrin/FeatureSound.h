/*
 * Names the sound effects of the free game's chili and multiplier presentation, grouped by the
 * reel hit, the flight, the raise and Yestrin's own reactions. MultiplierViewMediator plays ADD_8X
 * for a raise to exactly 8 and ADD_X for its other raises, the power bonus included.
 */
#pragma once

namespace Korvane::Slot::Yestrin {

struct FeatureSound {
    static constexpr const char* CHILI_HIT_1 = "Sound_FreeSymbolHit01";  // the first chili reel lands
    static constexpr const char* CHILI_HIT_2 = "Sound_FreeSymbolHit02";  // the second one
    static constexpr const char* CHILI_FLY = "Sound_FreeChiliFly";
    static constexpr const char* ADD_X = "Sound_FreeUpFeatureAddX";
    static constexpr const char* ADD_8X = "Sound_FreeUpFeature8X";
    static constexpr const char* YESTRIN_SPICY_1 = "Sound_FreeUpFeatureYestrin_Level01";
    static constexpr const char* YESTRIN_SPICY_2 = "Sound_FreeUpFeatureYestrin_Level02";
    static constexpr const char* YESTRIN_PANT = "Sound_FreeUpFeatureYestrin_Level03";
    static constexpr const char* YESTRIN_FIRE = "Sound_FreeUpFeatureYestrin_Level04";
    static constexpr const char* YESTRIN_EIGHT_MULTIPLIER = "Sound_FreeUpFeatureYestrin_Level05";
};

}  // namespace Korvane::Slot::Yestrin
