/*
 * Admits the full-bar panel for a known player whose bar is finished; this is tested first, so an
 * unfinished bar is refused without the base check's message.
 */
#include "lobby/rewards/GameRewardPanelSetting.h"

#include "lobby/rewards/RewardGates.h"

bool GameRewardPanelSetting::CanShow(PopType popType, const engine::ObjectArray& objs) {
    const auto* player = RewardGates::Player();
    if (!player || !player->IsGameRewardsFinish()) return false;
    return GameRewardRedeemImmediatelySetting::CanShow(popType, objs);
}
