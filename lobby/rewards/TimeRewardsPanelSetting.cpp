/*
 * Refuses an Init popup when the stored status is 0 (Idle); with no state stored yet, the panel
 * may open.
 */
#include "lobby/rewards/TimeRewardsPanelSetting.h"

#include "lobby/rewards/RewardGates.h"
#include "lobby/rewards/TimeRewardsModule.h"

bool TimeRewardsPanelSetting::CanShow(PopType popType, const engine::ObjectArray&) {
    if (popType != PopType::Init) return true;
    const auto* rewards = RewardGates::Module<TimeRewardsModule>();
    return !rewards || !rewards->BingoTimelyState || rewards->BingoTimelyState->status != 0;
}
