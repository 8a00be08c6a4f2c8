/*
 * Holds how many friends one event stands for, so a single record can report several invitations
 * at once.
 */
#pragma once

#include "lobby/social/ISingleAnalytics.h"

#include <cstdint>
#include <string>

// Friends invited, by how many.
class AnalyticsInviteFriend : public ISingleAnalytics {
public:
    explicit AnalyticsInviteFriend(int32_t Count) : Count(Count) {}
    std::string EventName() const override;
    AnalyticsData EventData() const override;

    int32_t Count;
};
