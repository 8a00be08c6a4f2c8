/*
 * Sends the number of invited friends itself as the value of "Count", where other records send a
 * fixed 1.
 */
#include "lobby/social/AnalyticsInviteFriend.h"

std::string AnalyticsInviteFriend::EventName() const { return "[InviteFriend]"; }
AnalyticsData AnalyticsInviteFriend::EventData() const {
    AnalyticsData data;
    data.Add("Count", engine::sdk::AnalyticsValue(Count));
    return data;
}
