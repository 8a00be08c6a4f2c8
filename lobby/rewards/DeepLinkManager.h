#pragma once

#include <string>

// The pending deep-link reward, kept in the preferences until the server has answered its claim.
class DeepLinkManager {
public:
    static constexpr const char* DeeplinkRewardIdTempKey = "DeeplinkRewardIdTempKey";
    static constexpr const char* DeeplinkDataTempKey = "DeeplinkDataTempKey";

    static std::string DeeplinkRewardIdTemp();
    static std::string DeeplinkDataTemp();
    static bool HasDeepLinkReward() { return !DeeplinkRewardIdTemp().empty(); }
    static void Reset();
};
