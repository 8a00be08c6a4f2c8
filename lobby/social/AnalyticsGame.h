#pragma once

#include "lobby/social/IAnalyticsGame.h"

#include <cstdint>
#include <string>

// What a game visit did: "OpenGame", "GameTime", "Win" or "Lose" with its value.
class AnalyticsGame : public IAnalyticsGame {
public:
    AnalyticsGame(std::string GameName, std::string AnalyticsType, int64_t Value)
        : GameName(std::move(GameName)), AnalyticsType(std::move(AnalyticsType)), Value(Value) {}
    std::string EventName() const override;
    std::string NewbieRTPEventName() const override;
    std::string NormalRTPlEventName() const override;
    AnalyticsData EventData() const override;

    std::string GameName;
    std::string AnalyticsType;
    int64_t Value;
};
