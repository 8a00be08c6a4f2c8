#include "lobby/social/AdMobManager.h"

#include "data/CSSettingsV3.h"
#include "engine/runtime/Log.h"
#include "engine/sdk/Platform.h"
#include "lobby/social/AdManager.h"

namespace AdSystem::AdMob {

void AdMobManager::Initialize() {
    engine::sdk::Platform::Ads().Initialize([] {
        // The manager lives for the whole run, as the advert manager that owns it does.
        if (AdMobManager* manager = AdManager::Instance()->adMobManager()) manager->RequestRewardVideo();
    });
}

void AdMobManager::RequestRewardVideo() {
    const std::string unit = RewardVideoUnitId();
    if (unit.empty()) {
        engine::Log::Warning("AdMobManager", "the Config table has no rewarded-video ad unit (row 33)");
        return;
    }
    engine::sdk::Platform::Ads().LoadRewarded(unit);
}

bool AdMobManager::IsLoad() const { return engine::sdk::Platform::Ads().IsRewardedLoaded(); }

std::string AdMobManager::RewardVideoUnitId() {
    const Common::Settings::TablesV3::ConfigTableRow* row = nullptr;
    return CSSettingsV3::Config()->TryGetRow(33, row) ? row->Value : std::string();
}

}  // namespace AdSystem::AdMob
