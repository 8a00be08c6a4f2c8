#pragma once

#include "lobby/social/ISingleAnalytics.h"

#include <cstdint>
#include <string>

// A timed reward collected, in the hour bucket it happened.
class AnalyticsTimedRewards : public ISingleAnalytics {
public:
    AnalyticsTimedRewards() = default;
    std::string EventName() const override;
    AnalyticsData EventData() const override;
};
