#pragma once

#include "lobby/social/AnalyticsManager.h"
#include "net/transport/LoginPlatform.h"

#include <cstdint>
#include <string>

// A successful login, by platform, in the hour bucket it happened.
class AnalyticsLogin : public ISingleAnalytics {
public:
    explicit AnalyticsLogin(LoginPlatform platform) : platform(platform) {}
    std::string EventName() const override;
    AnalyticsData EventData() const override;

    LoginPlatform platform;
};

// A tap on an item of the lobby's advert panel.
class AnalyticsOpenAdv : public ISingleAnalytics {
public:
    explicit AnalyticsOpenAdv(int32_t AdvIndex) : AdvIndex(AdvIndex) {}
    std::string EventName() const override;
    AnalyticsData EventData() const override;

    int32_t AdvIndex;
};

// A tap in the store directory or on a store's card: "Click", "Address" or "Phone".
class AnalyticsStoreInfo : public ISingleAnalytics {
public:
    AnalyticsStoreInfo(std::string StoreName, std::string ClickType)
        : StoreName(std::move(StoreName)), ClickType(std::move(ClickType)) {}
    std::string EventName() const override;
    AnalyticsData EventData() const override;

    std::string StoreName;
    std::string ClickType;
};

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
