/*
 * Stores a deep link's reward id and full data in the preferences and announces them, for
 * DeepLinkModule to claim.
 */
#include "lobby/rewards/DeepLinkManager.h"

#include "core/EventManager.h"
#include "engine/prefs/PlayerPrefs.h"

#include <string>

using engine::PlayerPrefs;

void DeepLinkManager::SetConversionData(const nlohmann::ordered_json& data) {
    if (!data.is_object() || !data.contains(RewardIdKey)) return;
    const nlohmann::ordered_json& id = data[RewardIdKey];
    // A string id is stored bare, since dump would wrap it in quotes; a numeric 42 becomes the
    // text 42.
    PlayerPrefs::SetString(DeeplinkRewardIdTempKey, id.is_string() ? id.get<std::string>() : id.dump());
    PlayerPrefs::SetString(DeeplinkDataTempKey, data.dump());
    // Raised after both values are stored, so a listener that checks for a pending reward at once
    // finds it.
    if (auto* channel = Common::Event::EventManager::DeepLinkEvent())
        channel->DispatchCallback(Common::Event::EventTable::DeepLinkUpdate::OnDeepLinkTrigger, engine::ObjectArray{});
}

std::string DeepLinkManager::DeeplinkRewardIdTemp() const {
    return PlayerPrefs::GetString(DeeplinkRewardIdTempKey, "");
}

std::string DeepLinkManager::DeeplinkDataTemp() const { return PlayerPrefs::GetString(DeeplinkDataTempKey, ""); }

void DeepLinkManager::Reset() {
    PlayerPrefs::SetString(DeeplinkRewardIdTempKey, "");
    PlayerPrefs::SetString(DeeplinkDataTempKey, "");
}
