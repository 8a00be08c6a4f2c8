/*
 * Holds the one set of SDK services and the video players the program uses. Accessors, setters and
 * the pump all work on a single registry that is built on first use. Once a frame the engine loop
 * calls Pump, which lets the services deliver their callbacks and then ticks the players that
 * still have an owner. Setters swap one service at a time, while Reset replaces the whole
 * registry. A reference from an accessor is good only while that service stays installed, so fetch
 * it again after a setter or Reset.
 */
#include "engine/sdk/Platform.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"

#include <array>

#include "engine/sdk/ScriptedAdvertising.h"
#include "engine/sdk/ScriptedAnalytics.h"
#include "engine/sdk/ScriptedAppleSignIn.h"
#include "engine/sdk/ScriptedAttribution.h"
#include "engine/sdk/ScriptedBugReport.h"
#include "engine/sdk/ScriptedCamera.h"
#include "engine/sdk/ScriptedProtectedStorage.h"
#include "engine/sdk/ScriptedPushNotifications.h"
#include "engine/sdk/ScriptedQrDecoder.h"
#include "engine/sdk/ScriptedSocialNetwork.h"
#include "engine/sdk/ScriptedStoreBilling.h"
#include "engine/sdk/ScriptedVideoAds.h"

#include <vector>

namespace engine::sdk {

namespace {

// Each service slot starts filled and is never left null, which is what lets the accessors
// dereference without a check.
struct Registry {
    std::shared_ptr<ISocialNetwork> social = std::make_shared<ScriptedSocialNetwork>();
    std::shared_ptr<IAppleSignIn> appleSignIn = std::make_shared<ScriptedAppleSignIn>();
    std::shared_ptr<IStoreBilling> billing = std::make_shared<ScriptedStoreBilling>();
    std::shared_ptr<IAdvertising> ads = std::make_shared<ScriptedAdvertising>();
    std::shared_ptr<IVideoAds> videoAds = std::make_shared<ScriptedVideoAds>();
    std::shared_ptr<IAnalytics> analytics = std::make_shared<ScriptedAnalytics>();
    std::shared_ptr<IAttribution> attribution = std::make_shared<ScriptedAttribution>();
    std::shared_ptr<IPushNotifications> push = std::make_shared<ScriptedPushNotifications>();
    std::shared_ptr<IQrDecoder> qrDecoder = std::make_shared<ScriptedQrDecoder>();
    std::shared_ptr<ICamera> camera = std::make_shared<ScriptedCamera>();
    std::shared_ptr<IBugReport> bugReporter = std::make_shared<ScriptedBugReport>();
    std::shared_ptr<IProtectedStorage> protectedStorage = std::make_shared<ScriptedProtectedStorage>();
    std::shared_ptr<VideoClipCatalog> videoClips = std::make_shared<VideoClipCatalog>();
    std::function<std::shared_ptr<IVideoPlayer>()> videoFactory;
    // Weak, so that the registry never keeps a player alive; expired entries stay until the next
    // pump sweeps them out.
    std::vector<std::weak_ptr<IVideoPlayer>> videoPlayers;
    std::vector<std::shared_ptr<IVideoPlayer>> pumped;  // storage kept between pumps
};

// A function-local static is built at the first call, so the registry is ready even for code that
// runs during static initialisation.
Registry& State() {
    static Registry registry;
    return registry;
}

template <class Interface, class StandIn>
void Install(std::shared_ptr<Interface>& slot, std::shared_ptr<Interface> service) {
    // The old service loses the registry's reference here and is destroyed if nobody else holds
    // it; during a pump, Pump's own copy keeps it alive.
    slot = service ? std::move(service) : std::make_shared<StandIn>();
}

}  // namespace

ISocialNetwork& Platform::Social() { return *State().social; }
IAppleSignIn& Platform::AppleSignIn() { return *State().appleSignIn; }
IStoreBilling& Platform::Billing() { return *State().billing; }
IAdvertising& Platform::Ads() { return *State().ads; }
IVideoAds& Platform::VideoAds() { return *State().videoAds; }
IAnalytics& Platform::Analytics() { return *State().analytics; }
IAttribution& Platform::Attribution() { return *State().attribution; }
IPushNotifications& Platform::Push() { return *State().push; }
IQrDecoder& Platform::QrDecoder() { return *State().qrDecoder; }
ICamera& Platform::Camera() { return *State().camera; }
IBugReport& Platform::BugReporter() { return *State().bugReporter; }
IProtectedStorage& Platform::ProtectedStorage() { return *State().protectedStorage; }

void Platform::SetSocial(std::shared_ptr<ISocialNetwork> s) {
    Install<ISocialNetwork, ScriptedSocialNetwork>(State().social, std::move(s));
}
void Platform::SetAppleSignIn(std::shared_ptr<IAppleSignIn> s) {
    Install<IAppleSignIn, ScriptedAppleSignIn>(State().appleSignIn, std::move(s));
}
void Platform::SetBilling(std::shared_ptr<IStoreBilling> s) {
    Install<IStoreBilling, ScriptedStoreBilling>(State().billing, std::move(s));
}
void Platform::SetAds(std::shared_ptr<IAdvertising> s) {
    Install<IAdvertising, ScriptedAdvertising>(State().ads, std::move(s));
}
void Platform::SetVideoAds(std::shared_ptr<IVideoAds> s) {
    Install<IVideoAds, ScriptedVideoAds>(State().videoAds, std::move(s));
}
void Platform::SetAnalytics(std::shared_ptr<IAnalytics> s) {
    Install<IAnalytics, ScriptedAnalytics>(State().analytics, std::move(s));
}
void Platform::SetAttribution(std::shared_ptr<IAttribution> s) {
    Install<IAttribution, ScriptedAttribution>(State().attribution, std::move(s));
}
void Platform::SetPush(std::shared_ptr<IPushNotifications> s) {
    Install<IPushNotifications, ScriptedPushNotifications>(State().push, std::move(s));
}
void Platform::SetQrDecoder(std::shared_ptr<IQrDecoder> s) {
    Install<IQrDecoder, ScriptedQrDecoder>(State().qrDecoder, std::move(s));
}
void Platform::SetCamera(std::shared_ptr<ICamera> s) { Install<ICamera, ScriptedCamera>(State().camera, std::move(s)); }
void Platform::SetBugReporter(std::shared_ptr<IBugReport> s) {
    Install<IBugReport, ScriptedBugReport>(State().bugReporter, std::move(s));
}
void Platform::SetProtectedStorage(std::shared_ptr<IProtectedStorage> s) {
    Install<IProtectedStorage, ScriptedProtectedStorage>(State().protectedStorage, std::move(s));
}

// The caller owns the player. A factory may return null, which is passed on and not listed. It
// should make a new player each time, since one returned twice would be listed twice and ticked
// twice a pump.
std::shared_ptr<IVideoPlayer> Platform::CreateVideoPlayer() {
    Registry& state = State();
    std::shared_ptr<IVideoPlayer> player =
        state.videoFactory ? state.videoFactory() : std::make_shared<ScriptedVideoPlayer>(state.videoClips);
    if (player) state.videoPlayers.push_back(player);
    return player;
}

// Affects only later calls of CreateVideoPlayer; players already made keep running and stay
// listed.
void Platform::SetVideoPlayerFactory(std::function<std::shared_ptr<IVideoPlayer>()> factory) {
    State().videoFactory = std::move(factory);
}

VideoClipCatalog& Platform::VideoClips() { return *State().videoClips; }

void Platform::Pump(float unscaledDeltaSeconds) {
    Registry& state = State();
    // Held for the pump, so that a callback that installs another service cannot free this one.
    const std::array<std::shared_ptr<IService>, 11> services{
        state.social,      state.appleSignIn, state.billing, state.ads,       state.videoAds,   state.analytics,
        state.attribution, state.push,        state.camera,  state.qrDecoder, state.bugReporter};
    // Runs in the array's order. If a social callback installs another ads service, the old one is
    // still pumped this frame and the new one first on the next. Protected storage is not in the
    // list because its calls answer at once.
    for (const auto& service : services) service->Pump();

    if (state.videoPlayers.empty()) return;
    // Taken out while the players tick, so a pump from inside a callback gets storage of its own.
    std::vector<std::shared_ptr<IVideoPlayer>> players = std::move(state.pumped);
    players.clear();
    // One pass both drops dead entries and takes a strong reference to each live player. With
    // three entries and one expired, two stay listed and two are ticked.
    std::erase_if(state.videoPlayers, [&](const std::weak_ptr<IVideoPlayer>& weak) {
        auto player = weak.lock();
        if (!player) return true;
        players.push_back(std::move(player));
        return false;
    });
    // The loop walks the local list, so callbacks may create or release players freely. One
    // created here first ticks on the next pump, whereas one created by a service callback above
    // already ticks in this one.
    for (const auto& player : players) player->Tick(unscaledDeltaSeconds);
    // Drops the strong references before the storage is put back; otherwise the registry would
    // keep released players alive until the next pump. The capacity remains for reuse.
    players.clear();
    State().pumped = std::move(players);
}

// Also drops the video factory, the clip catalog and the player list, so players that their owners
// still hold are no longer ticked by Pump.
void Platform::Reset() { State() = Registry{}; }

}  // namespace engine::sdk

namespace engine::sdk {

// Platform callbacks arrive once a frame on the main thread, as the real services deliver them.
[[maybe_unused]] static const bool kPlatformModule = [] {
    // Runs during static initialisation; the constant exists only to trigger this registration,
    // which hands the engine the pump for the Input phase and the reset.
    Engine::AddModule(
        {"Platform", FramePhase::Input, [] { Platform::Pump(Time::unscaledDeltaTime()); }, [] { Platform::Reset(); }});
    return true;
}();

}  // namespace engine::sdk
