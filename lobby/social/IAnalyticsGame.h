#pragma once

#include "lobby/social/AnalyticsData.h"

#include <string>

// A game's event, sent under its own name and under the newbie or the normal variant.
class IAnalyticsGame {
public:
    virtual ~IAnalyticsGame() = default;
    virtual std::string EventName() const = 0;
    virtual std::string NewbieRTPEventName() const = 0;
    virtual std::string NormalRTPlEventName() const = 0;
    virtual AnalyticsData EventData() const = 0;
};
