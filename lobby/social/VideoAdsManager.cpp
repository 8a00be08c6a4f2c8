/*
 * Shows rewarded video adverts and passes the result to the caller's callbacks. Initialize starts
 * a coroutine that waits for the advert SDK to be supported before setting it up. ShowRewardedAd
 * stores the callbacks and shows the advert, whose result returns through the shared instance to
 * HandleShowResult.
 */
#include "lobby/social/VideoAdsManager.h"

#include "app/CSMessage.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/routine/CoroutineV2.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Settings.h"
#include "engine/sdk/Platform.h"

namespace AdSystem {

namespace {

constexpr const char* kVideoAdsLog = "VideoAdsManager";
constexpr int32_t kNoVideoRow = 751;
constexpr int32_t kVideoFailedRow = 753;

void OneButtonMessage(int32_t row) { CSMessage::createOkUI(LobbyViewSupport::Msg(row)); }

}  // namespace

VideoAdsManager::VideoAdsManager()
    : androidGameId_(engine::Settings::Value<std::string>("lobby", "VideoAdsAndroidGameId", "")),
      iosGameId_(engine::Settings::Value<std::string>("lobby", "VideoAdsIosGameId", "")) {}

void VideoAdsManager::Initialize() { CoroutineV2::StartCoroutine(InitializeVideoAds()); }

// Waits for as long as the SDK reports no support, so the code after the wait may never run. The
// log line gives the state straight after the call and does not wait for it to become true.
engine::Coroutine VideoAdsManager::InitializeVideoAds() {
    co_yield engine::WaitUntil([] { return engine::sdk::Platform::VideoAds().IsSupported(); });
    engine::sdk::IVideoAds& ads = engine::sdk::Platform::VideoAds();
    ads.Initialize(VideoAdsManager::Instance()->androidGameId());
    engine::Log::Debug(kVideoAdsLog,
                       std::string("[VideoAdsManager]:Initialized:") + (ads.IsInitialized() ? "true" : "false"));
}

void VideoAdsManager::ShowRewardedAd(std::function<void()> onAdFinished, std::function<void()> onAdFailed) {
    engine::sdk::IVideoAds& ads = engine::sdk::Platform::VideoAds();
    // Before set-up the request is dropped: its callbacks are not stored, and the player sees
    // message 751 while another set-up starts.
    if (!ads.IsInitialized()) {
        CoroutineV2::StartCoroutine(InitializeVideoAds());
        OneButtonMessage(kNoVideoRow);
        return;
    }
    if (onAdFinished) _onAdFinished = std::move(onAdFinished);
    if (onAdFailed) _onAdFailed = std::move(onAdFailed);
    // With no video loaded neither callback is called; the message is the only answer.
    if (!ads.IsReady(placementId)) {
        OneButtonMessage(kNoVideoRow);
        return;
    }
    ads.Show(placementId,
             [](engine::sdk::VideoAdsShowResult result) { VideoAdsManager::Instance()->HandleShowResult(result); });
}

void VideoAdsManager::HandleShowResult(engine::sdk::VideoAdsShowResult result) {
    switch (result) {
        case engine::sdk::VideoAdsShowResult::Finished:
            // Calls a copy, so a callback that asks for another advert can replace the stored one
            // without destroying the function that is running.
            if (std::function<void()> finished = _onAdFinished) finished();
            break;
        // A skipped advert runs neither callback, so whatever the finished callback grants is not
        // given.
        case engine::sdk::VideoAdsShowResult::Skipped:
            engine::Log::Debug(kVideoAdsLog, "[VideoAdsManager]:The ad was skipped before reaching the end.");
            break;
        case engine::sdk::VideoAdsShowResult::Failed:
            if (std::function<void()> failed = _onAdFailed) failed();
            OneButtonMessage(kVideoFailedRow);
            break;
    }
}

}  // namespace AdSystem
