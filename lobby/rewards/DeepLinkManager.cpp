#include "lobby/rewards/DeepLinkManager.h"

#include "engine/prefs/PlayerPrefs.h"

#include <string>

using engine::PlayerPrefs;

std::string DeepLinkManager::DeeplinkRewardIdTemp() { return PlayerPrefs::GetString(DeeplinkRewardIdTempKey, ""); }

std::string DeepLinkManager::DeeplinkDataTemp() { return PlayerPrefs::GetString(DeeplinkDataTempKey, ""); }

void DeepLinkManager::Reset() {
    PlayerPrefs::SetString(DeeplinkRewardIdTempKey, "");
    PlayerPrefs::SetString(DeeplinkDataTempKey, "");
}
