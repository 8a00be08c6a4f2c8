#pragma once

namespace Korvane::Slot::Yestrin {

// Animation states of Yestrin, the chilies and the multiplier display.
struct FeatureClip {
    static constexpr const char* CHILI_FLY = "FlyChili";
    static constexpr const char* CHILI_FIRE = "FlyChiliFire";
    static constexpr const char* YESTRIN_EIGHT_MULTIPLIER = "Yestrin8X";
    static constexpr const char* YESTRIN_EIGHT_MULTIPLIER_IDLE = "Yestrin8XBreath";
    static constexpr const char* YESTRIN_IDLE = "YestrinBreath";
    static constexpr const char* YESTRIN_FIRE = "YestrinFire";
    static constexpr const char* YESTRIN_PANT = "YestrinPant";
    static constexpr const char* YESTRIN_SPICY_1 = "YestrinSpicy_1";
    static constexpr const char* YESTRIN_SPICY_2 = "YestrinSpicy_2";
    static constexpr const char* MULIPLIER_START = "MultiplierStart";
    static constexpr const char* MULIPLIER_END = "MultiplierEnd";  // in the scene's controller; nothing plays it
};

}  // namespace Korvane::Slot::Yestrin
