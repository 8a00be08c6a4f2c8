#pragma once

#include "lobby/social/ISingleAnalytics.h"
#include "net/transport/LoginPlatform.h"

#include <string>

// A successful login, by platform, in the hour bucket it happened.
class AnalyticsLogin : public ISingleAnalytics {
public:
    explicit AnalyticsLogin(LoginPlatform platform) : platform(platform) {}
    std::string EventName() const override;
    AnalyticsData EventData() const override;

    LoginPlatform platform;
};
