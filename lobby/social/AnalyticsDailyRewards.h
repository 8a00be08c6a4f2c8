/*
 * Carries the claimed day until the event is sent, when it becomes part of the data key, not of
 * the event name.
 */
#pragma once

#include "lobby/social/ISingleAnalytics.h"

#include <cstdint>
#include <string>

// A day's daily bonus claimed.
class AnalyticsDailyRewards : public ISingleAnalytics {
public:
    explicit AnalyticsDailyRewards(int32_t Day) : Day(Day) {}
    std::string EventName() const override;
    AnalyticsData EventData() const override;

    int32_t Day;
};
