#pragma once

#include "lobby/social/ISingleAnalytics.h"

#include <cstdint>
#include <string>

// A rewarded video's reward granted, in the hour bucket it happened.
class AnalyticsVideoAds : public ISingleAnalytics {
public:
    AnalyticsVideoAds() = default;
    std::string EventName() const override;
    AnalyticsData EventData() const override;
};
