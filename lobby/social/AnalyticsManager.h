#pragma once

#include "lobby/social/AnalyticsData.h"
#include "lobby/social/IAnalyticsGame.h"
#include "lobby/social/ISingleAnalytics.h"

#include <array>
#include <string>

// The app's custom events to the platform analytics. Main thread only.
class AnalyticsManager {
public:
    static inline const std::array<std::string, 8> Times{"[1-3]",   "[4-6]",   "[7-9]",   "[10-12]",
                                                         "[13-15]", "[16-18]", "[19-21]", "[22-24]"};

    static void SendEvent(const ISingleAnalytics& analytics);
    // The game's own event, then the newbie variant below the beginner level, else the normal one.
    static void SendGameEvent(const IAnalyticsGame& analyticsGame);
    static void SendCustomEvent(const std::string& EventName, const AnalyticsData& Data);
    // The three-hour bucket of the local clock.
    static std::string GetNowTime();
    // The bucket of a local hour 0 to 23; hour 0 counts as hour 24.
    static const std::string& TimeOfHour(int hour);

    // Puts the manager behind the lobby's and the game visits' analytics hooks.
    static void BindHooks();
};
