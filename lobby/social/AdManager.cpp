/*
 * Runs a rewarded video request from a feature's hook to the ad network's manager. BindHooks
 * connects the login stage and the lobby panels, StartRewardVideo starts a coroutine for the
 * request, and that coroutine keeps trying the network until a video shows or time runs out.
 * Initialize must have run before a video can show; until then every attempt simply fails.
 */
#include "lobby/social/AdManager.h"

#include "app/CSMessage.h"
#include "app/MainControl.h"
#include "app/StartupRequestHooks.h"
#include "app/lobby/LobbyPanelHooks.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/routine/CoroutineV2.h"
#include "engine/loop/Time.h"

namespace AdSystem {

namespace {

void SetResourceLoadingMask(bool show) {
    if (MainControl* root = MainControl::Instance()) root->SetMask(MainControl::MaskType::ResourceLoading, show, false);
}

}  // namespace

void AdManager::Initialize() {
    // Stored before its Initialize is called, because the network's callbacks look the manager up
    // through this object.
    _adMobManager = std::make_unique<AdMob::AdMobManager>();
    _adMobManager->Initialize();
}

void AdManager::StartRewardVideo(std::shared_ptr<RewardVideo> ad, AdsType) {
    if (MainControl* root = MainControl::Instance()) root->StartRefreshJWT();
    CoroutineV2::StartCoroutine(PlayRewardVideo(std::move(ad)));
}

void AdManager::StartAdMobRewardVideo(std::shared_ptr<RewardVideo> ad) {
    if (_adMobManager) _adMobManager->StartRewardVideo(std::move(ad));
}

engine::Coroutine AdManager::PlayRewardVideo(std::shared_ptr<RewardVideo> ad) {
    SetResourceLoadingMask(true);
    // Read afresh each time: a new initialisation may replace the network's manager meanwhile.
    auto attempt = [this, &ad] { return _adMobManager && _adMobManager->StartRewardVideo(ad); };
    bool shown = attempt();
    const double start = engine::Time::realtimeSinceStartupAsDouble();
    // A failed attempt also asks for a load, so an immediate second one can already succeed.
    if (!shown) shown = attempt();
    while (!shown) {
        shown = attempt();
        co_yield engine::WaitForSeconds(kRetrySeconds);
        // Tries in the loop fall at about 0, 2 and 4 seconds; the check after the third wait, at
        // about 6, ends it.
        if (engine::Time::realtimeSinceStartupAsDouble() - start >= kGiveUpSeconds) break;
    }
    SetResourceLoadingMask(false);
    if (!shown) CSMessage::createPopMsg(LobbyViewSupport::Msg(751));
}

void AdManager::BindHooks() {
    StartupRequestHooks::Instance().advertManagerInit = [] { AdManager::Instance()->Initialize(); };
    LobbyPanelHooks::Instance().playRewardVideo = [](int32_t kind, std::function<void()> onRewarded,
                                                     std::function<void()> onClosed) {
        AdManager::Instance()->StartRewardVideo(
            std::make_shared<RewardVideo>(std::move(onRewarded), std::move(onClosed)), static_cast<AdsType>(kind));
    };
}

}  // namespace AdSystem
