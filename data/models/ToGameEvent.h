/*
 * Gives the bus messages their texts, each the prefix "ToGame." followed by the constant's own
 * name. Both ends of a message have to use the same text, so a value cannot change on one side
 * alone. The constants are pointers to literals: == on two of them compares addresses, not
 * characters, so compare the text. As static constexpr members they are implicitly inline and need
 * no definition in a source file.
 */
#pragma once

// Constant texts of the slot games' broadcast bus.
struct ToGameEvent {
    static constexpr const char* ON_HELP_CLICK = "ToGame.ON_HELP_CLICK";
    static constexpr const char* UPDATE_LEVEL_INFO = "ToGame.UPDATE_LEVEL_INFO";
    static constexpr const char* ON_CARD_USE = "ToGame.ON_CARD_USE";
    static constexpr const char* ON_GAME_SUSPEND = "ToGame.ON_GAME_SUSPEND";
    static constexpr const char* ON_GAME_UNSUSPEND = "ToGame.ON_GAME_UNSUSPEND";
    static constexpr const char* UPDATE_SOUND_SETTING = "ToGame.UPDATE_SOUND_SETTING";
    static constexpr const char* SHOW_CARD_USE_BUTTON = "ToGame.SHOW_CARD_USE_BUTTON";
    static constexpr const char* HIDE_CARD_USE_BUTTON = "ToGame.HIDE_CARD_USE_BUTTON";
    static constexpr const char* HALL_PERMISSION_RESPONSE = "ToGame.HALL_PERMISSION_RESPONSE";
    static constexpr const char* CUSTOM_PERMISSION_RESPONSE = "ToGame.CUSTOM_PERMISSION_RESPONSE";
    static constexpr const char* ON_SCREENSHOT_COMPLETE = "ToGame.ON_SCREENSHOT_COMPLETE";
    static constexpr const char* ON_SHARE_SCREENSHOT_COMPLETE = "ToGame.ON_SHARE_SCREENSHOT_COMPLETE";
    static constexpr const char* ON_BALANCE_UPDATE = "ToGame.ON_BALANCE_UPDATE";
    static constexpr const char* ON_SLOT_JACKPOT_UPDATE = "ToGame.ON_SLOT_JACKPOT_UPDATE";
    static constexpr const char* ON_SLOT_JACKPOT_HIT = "ToGame.ON_SLOT_JACKPOT_HIT";
    static constexpr const char* ON_REQUEST_SLOT_JACKPOT_INIT = "ToGame.ON_REQUEST_SLOT_JACKPOT_INIT";
};
