#pragma once

#include "net/DataStruct/RecordJsonFwd.h"
#include "net/DataStruct/ServerCommonData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One reward entry with its progress, as the lobby and the slot server both send it.
struct RewardList {
    int32_t id = 0;
    int32_t rewardid = 0;
    int64_t rewardNumNow = 0;
    int64_t rewardNum = 0;
    int64_t bestValue = 0;
    int64_t moneyAmount = 0;
    int64_t deadlineTime = 0;
    std::optional<std::string> done = std::string(1, '\0');  // a single character
    bool isShowBestValue = false;
};
LOBBY_RECORD_DECL(RewardList)

// The best value a member reached for a reward.
struct RewardBestList {
    int32_t id = 0;
    int32_t rewardId = 0;
    std::optional<std::string> memberdId;
    int64_t bestValue = 0;
};
LOBBY_RECORD_DECL(RewardBestList)

// A reward list reply; no request of the lobby answers with it.
struct RewardList_ra : ServerCommonData {
    std::optional<std::vector<RewardList>> rewardlist = std::vector<RewardList>();
    std::optional<std::vector<RewardList>> oldTask = std::vector<RewardList>();
    std::optional<std::vector<RewardBestList>> rewardbest = std::vector<RewardBestList>();
    bool isReset = false;

    // The first entry of `rewardlist` with the id, or null.
    RewardList* GetReward(int32_t uniID);
    // Every entry of `rewardlist` with the reward's id becomes the reward.
    void UpdateReward(const RewardList& reward);
};
LOBBY_RECORD_DECL(RewardList_ra)
