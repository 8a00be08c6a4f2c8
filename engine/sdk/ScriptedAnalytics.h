#pragma once

#include "engine/sdk/IAnalytics.h"
#include "engine/sdk/ScriptedService.h"

#include <vector>

namespace engine::sdk {

struct AnalyticsEvent {
    std::string name{};
    AnalyticsParameters parameters{};
};

// The analytics service of the tests and the local run: keeps every accepted event; events
// accepted since the last flush are `queued()`.
class ScriptedAnalytics : public IAnalytics, public ScriptedService {
public:
    Script<AnalyticsResult> results;  // default Ok

    const std::vector<AnalyticsEvent>& events() const { return events_; }
    size_t queued() const { return events_.size() - flushedUpTo_; }
    const OrderedMap<std::string, std::string>& userProperties() const { return userProperties_; }
    const std::string& userId() const { return userId_; }

    AnalyticsResult CustomEvent(std::string eventName, AnalyticsParameters parameters) override;
    void SetUserId(std::string userId) override;
    void SetUserProperty(std::string name, std::string value) override;
    AnalyticsResult FlushEvents() override;

private:
    std::vector<AnalyticsEvent> events_;
    size_t flushedUpTo_ = 0;
    OrderedMap<std::string, std::string> userProperties_;
    std::string userId_;
};

}  // namespace engine::sdk
