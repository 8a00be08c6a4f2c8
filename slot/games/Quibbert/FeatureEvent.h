/*
 * Names the game's messages as string constants, so that senders and listeners share one spelling.
 * BackgroundControlMediator, for example, ties its handlers to three of them.
 */
#pragma once

namespace Korvane::Slot::Quibbert {

// The game's broadcasts; several texts differ from their constant's name.
struct FeatureEvent {
    // These are compile-time constants, so they are ready before any dynamic initialisation runs
    // and need no definition in a .cpp.
    static constexpr const char* RESET_SYMBOL_LOCK_STATE = "FeatureEvent.RESET_SYMBOL_LOCK_STATE";
    // The text says ON where the constant says REQUEST, so a search of logged messages has to look
    // for FeatureEvent.ON_FIRST_LOCK.
    static constexpr const char* REQUEST_FIRST_LOCK = "FeatureEvent.ON_FIRST_LOCK";
    // The previous text is a prefix of this one, so the two can be told apart only by comparing
    // the whole string.
    static constexpr const char* ON_FIRST_LOCK_COMPLETED = "FeatureEvent.ON_FIRST_LOCK_COMPLETED";
    static constexpr const char* REQUEST_SWITCH_SYMBOL_STATE_FOR_FREEGAME =
        "FeatureEvent.REQUEST_SWITCH_SYMBOL_STATE_FOR_FREEGAME";
    static constexpr const char* REQUEST_SWITCH_SYMBOL_STATE_FOR_BASEGAME =
        "FeatureEvent.REQUEST_SWITCH_SYMBOL_STATE_FOR_BASEGAME";
    static constexpr const char* ON_SWITCH_SYMBOL_DONE = "FeatureEvent.ON_SWITCH_SYMBOL_DONE";
    // Carries no scene: the background handler reads the current one from GameStateProxy.
    static constexpr const char* REQUEST_SWITCH_BACKGROUND = "FeatureEvent.REQUEST_SWITCH_BACKGROUND";
    static constexpr const char* REQUEST_SHOW_WHEELENTER_BACKGROUND = "FeatureEvent.REQUEST_SHOW_WHEELENTER_BACKGROUND";
    // Send it after FeatureProxy::SetFreeExtendInfo, because the background handler reads the
    // changeSymbolID that call settles.
    static constexpr const char* REQUEST_SHOW_COLOR_SEVEN_BACKGROUND =
        "FeatureEvent.REQUEST_SHOW_COLOR_SEVEN_BACKGROUND";
    static constexpr const char* REQUEST_SHOW_SPIN_TIME_PANEL = "FeatureEvent.REQUEST_SHOW_SPIN_TIME_PANEL";
    static constexpr const char* REQUEST_SWITCH_SPIN_TIME = "FeatureEvent.REQUEST_SWITCH_SPIN_TIME";
    static constexpr const char* REQUEST_HIDE_SPIN_TIME_PANEL = "FeatureEvent.REQUEST_HIDE_SPIN_TIME_PANEL";
    // The text ends in LOCK_WILD, not LOCK_SYMBOL.
    static constexpr const char* REQUEST_LOCK_SYMBOL = "FeatureEvent.REQUEST_LOCK_WILD";
    static constexpr const char* ON_LOCK_SYMBOL_COMPLETE = "FeatureEvent.LOCK_SYMOBL_COMPLETE";
    static constexpr const char* REQUEST_START_SHOW_WHEEL = "FeatureEvent.REQUEST_START_SHOW_WHEEL";
    // The text speaks of ROLLING where the constant says SHOW_ALL.
    static constexpr const char* ON_WHEEL_SHOW_ALL_COMPLETED = "FeatureEvent.ON_WHEEL_ROLLING_COMPLETED";
    static constexpr const char* REQUEST_WHEEL_DEFAULT = "FeatureEvent.REQUEST_WHEEL_DEFAULT";
    static constexpr const char* REQUEST_CHANGE_SYMBOL = "FeatureEvent.REQUEST_CHANGE_SYMBOL";
    static constexpr const char* ON_CHANGE_SYMBOL_COMPLETED = "FeatureEvent.ON_CHANGE_SYMBOL_COMPLETED";
    static constexpr const char* REQUEST_SHOW_FULLWIN = "FeatureEvent.REQUEST_SHOW_FULLWIN";
    static constexpr const char* ON_FULLWIN_DONE = "FeatureEvent.ON_FULLWIN_DONE";
    static constexpr const char* REQUEST_HIDE_FULLWIN = "FeatureEvent.REQUEST_HIDE_FULLWIN";
    static constexpr const char* REQUEST_SHOW_FULLSEVEN = "FeatureEvent.REQUEST_SHOW_FULLSEVEN";
    static constexpr const char* REQUEST_SHOW_AFTER_RESPIN_SYMBOL = "FeatureEvent.REQUEST_SHOW_AFTER_RESPIN_SYMBOL";
};

}  // namespace Korvane::Slot::Quibbert
