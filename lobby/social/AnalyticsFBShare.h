#pragma once

#include "lobby/social/ISingleAnalytics.h"

#include <cstdint>
#include <string>

// A share to the social network: a level reached (1) or a game unlocked (2). Other types name no
// event and carry nothing, and still go out.
class AnalyticsFBShare : public ISingleAnalytics {
public:
    enum class ShareType : int32_t { LEVEL = 1, UNLOCK = 2 };
    AnalyticsFBShare(ShareType Type, std::string GameName) : Type(Type), GameName(std::move(GameName)) {}
    std::string EventName() const override;
    AnalyticsData EventData() const override;

    ShareType Type;
    std::string GameName;
};
