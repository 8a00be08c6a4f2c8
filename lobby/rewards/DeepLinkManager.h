#pragma once

#include "core/singleton/Singleton.h"

#include <nlohmann/json.hpp>

#include <string>

// The pending deep-link reward, kept in the preferences until the server has answered its claim.
class DeepLinkManager : public Singleton<DeepLinkManager> {
public:
    static constexpr const char* DeeplinkRewardIdTempKey = "DeeplinkRewardIdTempKey";
    static constexpr const char* DeeplinkDataTempKey = "DeeplinkDataTempKey";
    static constexpr const char* RewardIdKey = "deeplinkrewardid";

    // Link data (an install conversion or an app-open attribution) that carries a reward id is
    // kept, the later over the earlier, and announced with DeepLinkUpdate.OnDeepLinkTrigger; other
    // data change nothing.
    void SetConversionData(const nlohmann::ordered_json& data);
    std::string DeeplinkRewardIdTemp() const;
    std::string DeeplinkDataTemp() const;
    bool HasDeepLinkReward() const { return !DeeplinkRewardIdTemp().empty(); }
    void Reset();

private:
    friend class Singleton<DeepLinkManager>;
    DeepLinkManager() = default;
};
