/*
 * Gives a game visit three event names, one plain and two by return-to-player group, over the same
 * single value.
 */
#include "lobby/social/AnalyticsGame.h"

#include "core/extensions/StringExtension.h"

// The version is fixed text within the name, so changing it starts a new series of events.
std::string AnalyticsGame::EventName() const { return StringExtension::ExCombineString("[{1}_v1.1.2]", GameName); }
std::string AnalyticsGame::NewbieRTPEventName() const {
    return StringExtension::ExCombineString("[{1}_NewbieRTP_v1.1.2]", GameName);
}
std::string AnalyticsGame::NormalRTPlEventName() const {
    return StringExtension::ExCombineString("[{1}_NormalRTP_v1.1.2]", GameName);
}
AnalyticsData AnalyticsGame::EventData() const {
    AnalyticsData data;
    // The kind of event is the key, so a "Win" of 500 goes out as "Win" with 500.
    data.Add(AnalyticsType, engine::sdk::AnalyticsValue(Value));
    return data;
}
