/*
 * Admits the sign-in reward panel for a known player who has not had the reward and whose login
 * platform is Facebook; missing player or login data refuses it.
 */
#include "lobby/rewards/FbRewardsPanelSetting.h"

#include "data/GameDatasManager.h"
#include "data/models/LoginData.h"
#include "lobby/rewards/RewardGates.h"

bool FbRewardsPanelSetting::CanShow(PopType, const engine::ObjectArray&) {
    const auto* player = RewardGates::Player();
    if (!player || player->FbFirstReward) return false;
    return GameDatasManager::Contains<Common::Data::LoginData>() &&
           GameDatasManager::Get<Common::Data::LoginData>().LoginPlatform == LoginPlatform::Facebook;
}
