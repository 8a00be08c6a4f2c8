#pragma once

namespace Korvane::Slot {

// The double-up's notices between its model, its card table and its flow commands.
struct GambleProxyEvent {
    static constexpr const char* RESPONSE_GAMBLE = "GambleProxyEvent.RESPONSE_GAMBLE";
    static constexpr const char* ON_ALL_CARD_FLIP_COMPLETE = "GambleProxyEvent.ON_ALL_CARD_FLIP_COMPLETE";
    static constexpr const char* ON_BANKER_SHOW_COMPLETE = "GambleProxyEvent.ON_BANKER_SHOW_COMPLETE";
    static constexpr const char* ON_PLAYER_SELECT_CARD = "GambleProxyEvent.ON_PLAYER_SELECT_CARD";
    static constexpr const char* ON_GAMBLE_COMPLETE = "GambleProxyEvent.ON_GAMBLE_COMPLETE";
};

}  // namespace Korvane::Slot
