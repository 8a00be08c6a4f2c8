#pragma once

#include "engine/runtime/OrderedMap.h"
#include "engine/sdk/IService.h"

#include <cstdint>
#include <string>
#include <variant>

namespace engine::sdk {

using AnalyticsValue = std::variant<bool, int32_t, int64_t, double, std::string>;
using AnalyticsParameters = OrderedMap<std::string, AnalyticsValue>;

// The value as text: "true"/"false", decimal digits, or the string itself.
std::string ToText(const AnalyticsValue& value);

enum class AnalyticsResult {
    Ok = 0,
    NotInitialized = 1,
    AnalyticsDisabled = 2,
    TooManyItems = 3,
    SizeLimitReached = 4,
    TooManyRequests = 5,
    InvalidData = 6,
    UnsupportedPlatform = 7,
};

// An analytics service: custom events queued and sent on its own schedule, or at once on Flush.
class IAnalytics : public IService {
public:
    virtual AnalyticsResult CustomEvent(std::string eventName, AnalyticsParameters parameters) = 0;
    virtual void SetUserId(std::string userId) = 0;
    virtual void SetUserProperty(std::string name, std::string value) = 0;
    virtual AnalyticsResult FlushEvents() = 0;
};

}  // namespace engine::sdk
