#pragma once

#include "engine/runtime/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A collection item of a slot result's level-up rewards and treasure drops.
struct ChipInfo {
    int32_t chipId = 0;
    int32_t typeId = 0;
    std::optional<std::string> name;
    std::optional<std::string> content;
    std::optional<std::string> qorGameId;
    int32_t memberOwn = 0;
    int32_t changeNum = 0;
    int64_t sellValue = 0;
    int64_t UpCharge = 0;
    std::optional<std::string> icon_name;
};

// The effect of an item or an active buff.
struct SvItemEffect {
    int32_t round = 0;
    int32_t multiple = 0;
    int32_t scatter = 0;
    int32_t betLevel = 0;
    std::vector<std::string> qorGameId;
    int32_t itemType = 0;
    int64_t UpCharge = 0;
};

// One unlock condition of a hall.
struct HallUnlockUnit {
    int32_t require = 0;
    int32_t least = 0;
};

// The pop-ups the player asked not to see again today, stored as JSON under
// "PopPanelHideListKey"; only the day of the month is compared.
struct TodayDontShowHandler {
    engine::OrderedMap<int32_t, bool> PopHideList;
    int32_t DateFlag = 0;
};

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

struct UISkinEvent {
    static constexpr const char* ON_SKIN_SETUP = "UISkinEvent.ON_SKIN_SETUP";
};

struct ClientState {
    static constexpr int32_t GAME_IDLE = 0;
    static constexpr int32_t GAME_BUSY = 1;
    static constexpr int32_t GAME_CONNECTING = 2;
};
