#pragma once

#include "engine/sdk/IAdvertising.h"
#include "engine/sdk/IAnalytics.h"
#include "engine/sdk/IAppleSignIn.h"
#include "engine/sdk/IAttribution.h"
#include "engine/sdk/IBugReport.h"
#include "engine/sdk/ICamera.h"
#include "engine/sdk/IProtectedStorage.h"
#include "engine/sdk/IPushNotifications.h"
#include "engine/sdk/IQrDecoder.h"
#include "engine/sdk/ISocialNetwork.h"
#include "engine/sdk/IStoreBilling.h"
#include "engine/sdk/IVideoAds.h"
#include "engine/sdk/IVideoPlayer.h"
#include "engine/sdk/ScriptedVideoPlayer.h"

#include <functional>
#include <memory>

namespace engine::sdk {

// The platform SDKs in use. Each starts as its scripted stand-in; a test or a platform build
// installs another with the setter. Main thread only.
class Platform {
public:
    static ISocialNetwork& Social();
    static IAppleSignIn& AppleSignIn();
    static IStoreBilling& Billing();
    static IAdvertising& Ads();
    static IVideoAds& VideoAds();
    static IAnalytics& Analytics();
    static IAttribution& Attribution();
    static IPushNotifications& Push();
    static IQrDecoder& QrDecoder();
    static ICamera& Camera();
    static IBugReport& BugReporter();
    static IProtectedStorage& ProtectedStorage();

    // A null pointer puts a fresh stand-in back.
    static void SetSocial(std::shared_ptr<ISocialNetwork> service);
    static void SetAppleSignIn(std::shared_ptr<IAppleSignIn> service);
    static void SetBilling(std::shared_ptr<IStoreBilling> service);
    static void SetAds(std::shared_ptr<IAdvertising> service);
    static void SetVideoAds(std::shared_ptr<IVideoAds> service);
    static void SetAnalytics(std::shared_ptr<IAnalytics> service);
    static void SetAttribution(std::shared_ptr<IAttribution> service);
    static void SetPush(std::shared_ptr<IPushNotifications> service);
    static void SetQrDecoder(std::shared_ptr<IQrDecoder> service);
    static void SetCamera(std::shared_ptr<ICamera> service);
    static void SetBugReporter(std::shared_ptr<IBugReport> service);
    static void SetProtectedStorage(std::shared_ptr<IProtectedStorage> service);

    // Players made here are ticked by Pump while their owners hold them.
    static std::shared_ptr<IVideoPlayer> CreateVideoPlayer();
    // A null factory puts back the scripted players, which read VideoClips().
    static void SetVideoPlayerFactory(std::function<std::shared_ptr<IVideoPlayer>()> factory);
    static VideoClipCatalog& VideoClips();

    // Once a frame: delivers every service's queued callbacks, then ticks the video players by
    // the frame's unscaled time.
    static void Pump(float unscaledDeltaSeconds);

    // Fresh stand-ins everywhere (tests).
    static void Reset();
};

}  // namespace engine::sdk
