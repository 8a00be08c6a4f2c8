/*
 * Lets the deep-link panel show only while a reward is pending.
 */
#include "lobby/rewards/DeepLinkPanelSetting.h"

#include "lobby/rewards/DeepLinkManager.h"

bool DeepLinkPanelSetting::CanShow(PopType, const engine::ObjectArray&) {
    return DeepLinkManager::Instance()->HasDeepLinkReward();
}
