/*
 * Holds the message names that the game's commands, mediators and proxies use to reach each other.
 * A sender and its listeners have to use the same constant, since the string is the whole link
 * between them.
 */
#pragma once

namespace Korvane::Slot::Ferrowen {

// The game's bus messages: each is "FeatureEvent." and the constant's name.
struct FeatureEvent {
    // FeatureWinInfoParser reads the lock column on this message, so FeatureProxy has to hold the
    // round's record before it is sent.
    static constexpr const char* ON_FEATURE_DATA_COMPLETE = "FeatureEvent.ON_FEATURE_DATA_COMPLETE";
    static constexpr const char* REQUEST_SHOW_NEW_LOCK_WILD = "FeatureEvent.REQUEST_SHOW_NEW_LOCK_WILD";
    static constexpr const char* REQUEST_SHOW_LOCKED_WILD = "FeatureEvent.REQUEST_SHOW_LOCKED_WILD";
    static constexpr const char* REQUEST_HIDE_LOCK_WILD = "FeatureEvent.REQUEST_HIDE_LOCK_WILD";
    // Counts towards the end of a free spin in FerrowenFreeSpinFlowCmd, next to the reel stop.
    static constexpr const char* ON_LOCK_SYMBOL_COMPLETE = "FeatureEvent.ON_LOCK_SYMBOL_COMPLETE";
    // Ends the wait of FerrowenFreeSpinFullLockEffectCmd.
    static constexpr const char* ON_FULL_LOCK_SYMBOL_EFFECT_COMPLETE =
        "FeatureEvent.ON_FULL_LOCK_SYMBOL_EFFECT_COMPLETE";
    static constexpr const char* REQUEST_SHOW_ALL_LOCKED_FIREWORK = "FeatureEvent.REQUEST_SHOW_ALL_LOCKED_FIREWORK";
    static constexpr const char* ON_SHOW_ALL_LOCKED_FIREWORK_COMPLETE =
        "FeatureEvent.ON_SHOW_ALL_LOCKED_FIREWORK_COMPLETE";
    static constexpr const char* REQUEST_SHOW_MSYMBOL = "FeatureEvent.REQUEST_SHOW_MSYMBOL";
    // Carries no reel itself: FeatureProxy sets reelIndex first, and listeners read it there.
    static constexpr const char* ON_REEL_MOVE_REACH_TARGET = "FeatureEvent.ON_REEL_MOVE_REACH_TARGET";
    static constexpr const char* ON_SHOW_MSYMBOL_COMPLETE = "FeatureEvent.ON_SHOW_MSYMBOL_COMPLETE";
    static constexpr const char* REQUEST_ADD_MSYMBOL = "FeatureEvent.REQUEST_ADD_MSYMBOL";
    static constexpr const char* REQUEST_REEL_FIREWORK = "FeatureEvent.REQUEST_REEL_FIREWORK";
    // Works the same way with fireworkIndex.
    static constexpr const char* ON_REEL_FIREWORK_REACH_TARGET = "FeatureEvent.ON_REEL_FIREWORK_REACH_TARGET";
    static constexpr const char* REQUEST_SHOW_REEL_ADD_SYMBOL = "FeatureEvent.REQUEST_SHOW_REEL_ADD_SYMBOL";
    static constexpr const char* ON_SHOW_REEL_ADD_SYMBOL_COMPLETE = "FeatureEvent.ON_SHOW_REEL_ADD_SYMBOL_COMPLETE";
    static constexpr const char* ON_ADD_MSYMBOL_COMPLETE = "FeatureEvent.ON_ADD_MSYMBOL_COMPLETE";
    static constexpr const char* HIDE_ADD_SYMBOL_FEATURE = "FeatureEvent.HIDE_ADD_SYMBOL_FEATURE";
    static constexpr const char* ON_LOCK_BEFORE_ROLLING_EFFECT_COMPLETE =
        "FeatureEvent.ON_LOCK_BEFORE_ROLLING_EFFECT_COMPLETE";
};

}  // namespace Korvane::Slot::Ferrowen
