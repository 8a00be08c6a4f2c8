#pragma once

#include "lobby/social/AnalyticsData.h"

#include <string>

// An analytics event: a name and its data.
class ISingleAnalytics {
public:
    virtual ~ISingleAnalytics() = default;
    virtual std::string EventName() const = 0;
    virtual AnalyticsData EventData() const = 0;
};
