/*
 * Keeps one rewarded video loaded and passes the ad SDK's events on to the request being played.
 * Initialize registers the events and asks for the first video; later loads are asked for when a
 * video closes, when a show attempt finds none ready, and some time after a load fails. The
 * request given to StartRewardVideo is held here, so that the reward and close events, which
 * arrive later, can reach its callbacks.
 */
#include "lobby/social/AdMobManager.h"

#include "core/routine/CoroutineV2.h"
#include "data/CSSettingsV3.h"
#include "engine/runtime/Log.h"
#include "engine/sdk/Platform.h"
#include "lobby/social/AdManager.h"

namespace AdSystem::AdMob {

namespace {

constexpr const char* kLog = "AdMobManager";
// The pause between a failed load and the next request, which keeps a lasting failure from turning
// into a tight loop.
constexpr float kReloadSeconds = 10;

// The manager lives for the whole run, as the advert manager that owns it does; events that come
// after a new one replaced it go to the new one.
template <class Call>
void OnManager(Call call) {
    // With no manager in place the event is dropped.
    if (AdMobManager* manager = AdManager::Instance()->adMobManager()) call(*manager);
}

}  // namespace

void AdMobManager::Initialize() {
    // The callbacks capture no manager pointer; each looks up the current one when it fires, so
    // none can hold on to a manager that has been replaced.
    engine::sdk::Platform::Ads().Initialize([] {
        OnManager([](AdMobManager& manager) {
            engine::sdk::AdEvents events;
            events.OnAdLoaded = [] { OnManager([](AdMobManager& m) { m.VideoLoaded(); }); };
            events.OnAdClosed = [] { OnManager([](AdMobManager& m) { m.VideoClosed(); }); };
            events.OnAdFailedToLoad = [](const std::string& message) {
                OnManager([&message](AdMobManager& m) { m.VideoFailedToLoad(message); });
            };
            events.OnAdOpening = [] { OnManager([](AdMobManager& m) { m.VideoOpened(); }); };
            events.OnAdStarted = [] { OnManager([](AdMobManager& m) { m.VideoStarted(); }); };
            events.OnAdLeftApplication = [] { OnManager([](AdMobManager& m) { m.VideoLeftApplication(); }); };
            events.OnAdCompleted = [] { OnManager([](AdMobManager& m) { m.VideoCompleted(); }); };
            events.OnAdRewarded = [](const engine::sdk::AdReward&) {
                OnManager([](AdMobManager& m) { m.VideoRewarded(); });
            };
            // Registered before the first request, so that the outcome of that load is not missed.
            engine::sdk::Platform::Ads().SetRewardedEvents(std::move(events));
            // Has to come before the request, which returns without doing anything while this is
            // false.
            manager.initialized_ = true;
            manager.RequestRewardVideo();
        });
    });
}

bool AdMobManager::StartRewardVideo(std::shared_ptr<RewardVideo> ad) {
    // Stored before showing, since the SDK's events carry no request of their own. It stays stored
    // when the show fails, and a retry puts the same one in again.
    _RewardVideo = std::move(ad);
    return ShowRewardBasedVideo();
}

bool AdMobManager::ShowRewardBasedVideo() {
    if (initialized_ && IsLoad()) {
        engine::sdk::Platform::Ads().ShowRewarded();
        return true;
    }
    // Nothing is ready, so this attempt fails but starts a load that a later attempt can use.
    RequestRewardVideo();
    return false;
}

void AdMobManager::RequestRewardVideo() {
    if (!initialized_) return;  // the SDK asks for the first one once it is ready
    const std::string unit = RewardVideoUnitId();
    if (unit.empty()) {
        engine::Log::Warning(kLog, "the Config table has no rewarded-video ad unit (row 33)");
        return;
    }
    engine::sdk::Platform::Ads().LoadRewarded(unit);
}

bool AdMobManager::IsLoad() const { return engine::sdk::Platform::Ads().IsRewardedLoaded(); }

std::string AdMobManager::RewardVideoUnitId() {
    const Common::Settings::TablesV3::ConfigTableRow* row = nullptr;
    // A missing row gives the same empty string as a row with an empty value, and the caller
    // treats both as no ad unit.
    return CSSettingsV3::Config()->TryGetRow(33, row) ? row->Value : std::string();
}

void AdMobManager::VideoLoaded() { engine::Log::Debug(kLog, "[AdMobManager]:Video is Loaded"); }

void AdMobManager::VideoClosed() {
    // Held while its callback runs: the callback may start another video.
    if (std::shared_ptr<RewardVideo> closed = _RewardVideo) closed->OnVideoClosed();
    // Comes after the callback, so the next video is being fetched as soon as this one is done
    // with.
    RequestRewardVideo();
    engine::Log::Debug(kLog, "[AdMobManager]:Video is Closed");
}

void AdMobManager::VideoFailedToLoad(const std::string& message) {
    engine::Log::Debug(kLog, "[AdMobManager]:VideoFailedToLoad:" + message);
    CoroutineV2::StartCoroutine(KeepLoadVideo());
}

engine::Coroutine AdMobManager::KeepLoadVideo() {
    co_yield engine::WaitForSeconds(kReloadSeconds);
    // The manager is looked up again after the wait, as another may have taken its place. A video
    // that was loaded in the meantime makes the request needless; a request that fails raises the
    // failure event and leads back here.
    OnManager([](AdMobManager& manager) {
        if (!manager.IsLoad()) manager.RequestRewardVideo();
    });
}

void AdMobManager::VideoOpened() { engine::Log::Debug(kLog, "[AdMobManager]:Video is Oped"); }
void AdMobManager::VideoStarted() { engine::Log::Debug(kLog, "[AdMobManager]:Video is Start"); }
void AdMobManager::VideoLeftApplication() { engine::Log::Debug(kLog, "[AdMobManager]:User is LeftApplication"); }
void AdMobManager::VideoCompleted() { engine::Log::Debug(kLog, "[AdMobManager]:User is Completed"); }

void AdMobManager::VideoRewarded() {
    engine::Log::Debug(kLog, "[AdMobManager]:User is Rewarded");
    // The reward and the close are separate events, so this leaves the request stored for
    // VideoClosed to use.
    if (_RewardVideo) _RewardVideo->OnRewardComplete();
}

}  // namespace AdSystem::AdMob
