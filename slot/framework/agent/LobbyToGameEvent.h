#pragma once

namespace Korvane::Slot {

// The lobby's notices to a running slot game; matched as text by the lobby.
struct LobbyToGameEvent {
    static constexpr const char* ON_LANGUAGE_CHANGE = "ON_LANGUAGE_CHANGE";
    static constexpr const char* ON_BACK_TO_LOBBY = "ON_BACK_TO_LOBBY";
    static constexpr const char* ON_GAME_SUSPEND = "ON_GAME_SUSPEND";
    static constexpr const char* ON_GAME_UNSUSPEND = "ON_GAME_UNSUSPEND";
};

}  // namespace Korvane::Slot
