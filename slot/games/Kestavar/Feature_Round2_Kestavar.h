/*
 * Holds only compile-time string keys and no behaviour. Each value spells out the struct's name, a
 * dot and the constant's own name, so a name that another feature's struct also has, as
 * Feature_Round1_Kestavar has REQUEST_RECOVERY, can stand for a different message here.
 */
#pragma once

namespace Korvane::Slot::Kestavar {

// Round 2's messages: the start boards, the scrolls taken, the figures' sequence of each spin.
struct Feature_Round2_Kestavar {
    static constexpr const char* ON_SHOW_SLASH_BOARD = "Feature_Round2_Kestavar.ON_SHOW_SLASH_BOARD";
    static constexpr const char* ON_TAKE_SCROLL = "Feature_Round2_Kestavar.ON_TAKE_SCROLL";
    static constexpr const char* ON_TAKE_SCROLL_COMPLETE = "Feature_Round2_Kestavar.ON_TAKE_SCROLL_COMPLETE";
    static constexpr const char* ON_SHOW_LOCK_WILD = "Feature_Round2_Kestavar.ON_SHOW_LOCK_WILD";
    static constexpr const char* ON_SHOW_LOCK_WILD_COMPLETE = "Feature_Round2_Kestavar.ON_SHOW_LOCK_WILD_COMPLETE";
    static constexpr const char* ON_MULTIPLY_KESTAVAR = "Feature_Round2_Kestavar.ON_MULTIPLY_KESTAVAR";
    static constexpr const char* ON_LOCK_WILD_WIN_ANIMATION_COMPLETE =
        "Feature_Round2_Kestavar.ON_LOCK_WILD_WIN_ANIMATION_COMPLETE";
    static constexpr const char* REQUEST_RECOVERY = "Feature_Round2_Kestavar.REQUEST_RECOVERY";
};

}  // namespace Korvane::Slot::Kestavar
