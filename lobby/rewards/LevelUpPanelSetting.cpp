/*
 * Lets the level-up panel show while the player's LevelUpPopFlag is set; no player, no panel.
 */
#include "lobby/rewards/LevelUpPanelSetting.h"

#include "lobby/rewards/RewardGates.h"

bool LevelUpPanelSetting::CanShow(PopType, const engine::ObjectArray&) {
    const auto* player = RewardGates::Player();
    return player && player->LevelUpPopFlag;
}
