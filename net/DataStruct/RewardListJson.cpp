/*
 * Lists the fields by which the reward list records map to JSON, and finds or replaces reward
 * entries by id; both operations do nothing when `rewardlist` is absent.
 */
#include "net/DataStruct/RewardList.h"

#include "net/DataStruct/RecordMapping.h"

#include <algorithm>

LOBBY_RECORD(RewardList, id, rewardid, rewardNumNow, rewardNum, bestValue, moneyAmount, deadlineTime, done,
             isShowBestValue)
LOBBY_RECORD(RewardBestList, id, rewardId, memberdId, bestValue)
LOBBY_DERIVED_RECORD(RewardList_ra, ServerCommonData, rewardlist, oldTask, rewardbest, isReset)

RewardList* RewardList_ra::GetReward(int32_t uniID) {
    if (!rewardlist) return nullptr;
    const auto found = std::find_if(rewardlist->begin(), rewardlist->end(),
                                    [uniID](const RewardList& entry) { return entry.id == uniID; });
    // The pointer goes into the vector itself, so writes through it change the reply, and adding
    // or removing entries can invalidate it.
    return found == rewardlist->end() ? nullptr : &*found;
}

void RewardList_ra::UpdateReward(const RewardList& reward) {
    if (!rewardlist) return;
    // The loop runs past the first match: with ids 5, 7, 5 a reward with id 5 replaces two
    // entries. An id that is not in the list adds nothing.
    for (RewardList& entry : *rewardlist)
        if (entry.id == reward.id) entry = reward;
}
