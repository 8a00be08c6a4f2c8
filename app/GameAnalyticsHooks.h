#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Where the game analytics go: the analytics glue installs these; unset, nothing is sent.
struct GameAnalyticsHooks {
    // AnalyticsManager.SendGameEvent(AnalyticsGame(gameName, kind, value)).
    std::function<void(const std::string& gameName, const std::string& kind, int64_t value)> sendGameEvent;
    // Sends what the platform analytics queued.
    std::function<void()> flush;

    static GameAnalyticsHooks& Instance() {
        static GameAnalyticsHooks hooks;
        return hooks;
    }
};
