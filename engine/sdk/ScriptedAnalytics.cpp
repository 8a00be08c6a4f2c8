/*
 * Keeps a text record of each analytics call and holds its effect in memory, so a test can inspect
 * both.
 */
#include "engine/sdk/ScriptedAnalytics.h"

namespace engine::sdk {

AnalyticsResult ScriptedAnalytics::CustomEvent(std::string eventName, AnalyticsParameters parameters) {
    std::vector<std::string> args{eventName};
    for (const auto& [key, value] : parameters) args.push_back(key + "=" + ToText(value));
    Record("CustomEvent", std::move(args));
    AnalyticsResult result = results.Next(AnalyticsResult::Ok);
    // An answer other than Ok drops the event, though the call record stays. The moves come last
    // because the record needs both values first.
    if (result == AnalyticsResult::Ok) events_.push_back({std::move(eventName), std::move(parameters)});
    return result;
}

void ScriptedAnalytics::SetUserId(std::string userId) {
    Record("SetUserId", {userId});
    userId_ = std::move(userId);
}

void ScriptedAnalytics::SetUserProperty(std::string name, std::string value) {
    Record("SetUserProperty", {name, value});
    userProperties_.Set(name, std::move(value));
}

AnalyticsResult ScriptedAnalytics::FlushEvents() {
    Record("FlushEvents");
    // Flushing moves a mark and removes nothing: with 3 events and no earlier flush, queued() goes
    // from 3 to 0.
    flushedUpTo_ = events_.size();
    return AnalyticsResult::Ok;
}

}  // namespace engine::sdk
