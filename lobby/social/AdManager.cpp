#include "lobby/social/AdManager.h"

#include "app/StartupRequestHooks.h"
#include "data/CSSettingsV3.h"
#include "engine/runtime/Log.h"
#include "engine/sdk/Platform.h"

namespace AdSystem {

void AdManager::Initialize() {
    _adMobManager = std::make_unique<AdMob::AdMobManager>();
    _adMobManager->Initialize();
}

void AdManager::BindHooks() {
    StartupRequestHooks::Instance().advertManagerInit = [] { AdManager::Instance()->Initialize(); };
}

}  // namespace AdSystem
