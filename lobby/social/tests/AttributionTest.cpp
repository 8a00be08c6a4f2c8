#include "app/AttributionHooks.h"
#include "app/StartupRequestHooks.h"
#include "app/lobby/LobbyPanelHooks.h"
#include "app/lobby/LobbyStageHooks.h"
#include "app/tests/LobbyPanelTestSupport.h"
#include "engine/sdk/Platform.h"
#include "engine/sdk/ScriptedAttribution.h"
#include "engine/sdk/ScriptedPushNotifications.h"
#include "lobby/social/AdjustManager.h"
#include "lobby/social/AppsFlyerHandler.h"
#include "lobby/social/OneSignalManager.h"

namespace {

class AttributionTest : public lobbytest::LobbyPanelFixture {
protected:
    void SetUp() override {
        LobbyPanelFixture::SetUp();
        attribution_ = std::make_shared<engine::sdk::ScriptedAttribution>();
        engine::sdk::Platform::SetAttribution(attribution_);
        AppsFlyerHandler::BindHooks();
    }
    void TearDown() override {
        LobbyStageHooks::Instance() = {};
        StartupRequestHooks::Instance() = {};
        AttributionHooks::Instance() = {};
        AppsFlyerHandler::Reset();
        engine::sdk::Platform::Reset();
        LobbyPanelFixture::TearDown();
    }
    std::shared_ptr<engine::sdk::ScriptedAttribution> attribution_;
};

TEST_F(AttributionTest, TheLobbysSessionAndOfferEventsReachTheAttributionSdkWithTheirValues) {
    LobbyStageHooks::Instance().sendAttributionEvent("af_session");
    LobbyPanelHooks::Instance().sendAttribution("af_viewpackage",
                                                {{"PackageKey", "pkg_gold"}, {"PlayerCredit", "1200"}});
    const auto& events = attribution_->events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "af_session");
    EXPECT_EQ(events[0].values.Count(), 0u);
    EXPECT_EQ(events[1].name, "af_viewpackage");
    EXPECT_EQ(events[1].values.Count(), 2u);
    EXPECT_EQ(events[1].values.At("PackageKey"), "pkg_gold");
    EXPECT_EQ(events[1].values.At("PlayerCredit"), "1200");
}

TEST_F(AttributionTest, ResetTempForgetsTheInstallValuesKeptForAccountCreation) {
    engine::PlayerPrefs::SetInt(AppsFlyerHandler::OrganicTempKey, 1);
    engine::PlayerPrefs::SetString(AppsFlyerHandler::appsflyerConversionDataTempKey, R"({"af_status":"Organic"})");
    AppsFlyerHandler::IsOrganic = "True";
    EXPECT_EQ(AppsFlyerHandler::OrganicTemp(), 1);
    // Account creation reads them through the app's hooks.
    EXPECT_EQ(AttributionHooks::IsOrganic(), "True");
    EXPECT_EQ(AttributionHooks::ConversionData(), R"({"af_status":"Organic"})");
    AttributionHooks::ResetTemp();
    EXPECT_EQ(AppsFlyerHandler::OrganicTemp(), -1);
    EXPECT_EQ(AppsFlyerHandler::appsflyerConversionDataTemp(), "");
    EXPECT_EQ(AppsFlyerHandler::IsOrganic, "True");  // the run's status, not a kept value
}

// The SDK's data, each run from a fresh start of the glue: the organic flag and status they set,
// and whether the first-open event goes out.
TEST_F(AttributionTest, ConversionDataSetTheInstallsStatusAndTheFirstLaunchSendsItsEvent) {
    struct Case {
        const char* data;
        std::string organic, status;
        bool firstOpen;
    };
    const Case cases[] = {
        {R"({"af_status": "OrGaNiC", "is_first_launch": true})", "True", "organic", true},
        {R"({"af_status": "Non-organic", "is_first_launch": false})", "False", "non-organic", false},
        {R"({"campaign": "spring"})", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        AppsFlyerHandler::Reset();
        attribution_ = std::make_shared<engine::sdk::ScriptedAttribution>();
        engine::sdk::Platform::SetAttribution(attribution_);
        attribution_->conversionOutcomes.Push(engine::sdk::AttributionOutcome::Data(c.data));
        StartupRequestHooks::Instance().attributionInit();
        engine::Engine::RunFrames(2);
        EXPECT_EQ(AppsFlyerHandler::IsOrganic, c.organic);
        EXPECT_EQ(AppsFlyerHandler::af_status, c.status);
        EXPECT_EQ(AppsFlyerHandler::LinkType, AppsFlyerHandler::AppsFlyerLinkType::Conversion);
        EXPECT_EQ(attribution_->events().size(), c.firstOpen ? 1u : 0u);
        if (c.firstOpen) {
            EXPECT_EQ(attribution_->events()[0].name, "af_firstopen");
        }
    }
    // Conversion data after app-open data of the same run change nothing.
    AppsFlyerHandler::onAppOpenAttribution(R"({"af_status": "Non-organic", "is_first_launch": true})");
    AppsFlyerHandler::onConversionDataSuccess(R"({"af_status": "Organic"})");
    EXPECT_EQ(AppsFlyerHandler::IsOrganic, "False");
    EXPECT_EQ(AppsFlyerHandler::LinkType, AppsFlyerHandler::AppsFlyerLinkType::Attribution);
    EXPECT_EQ(attribution_->events().back().name, "af_firstopen");
}

// The data of an install and of an app-open through a link go on to the deep-link rewards, which
// keep a reward id they carry; conversion data after app-open data of the same run do not, and the
// rewards read which kind of data the run has taken.
TEST_F(AttributionTest, InstallAndAppOpenDataReachTheDeepLinkRewardsAndTheLinkTypeIsRead) {
    std::vector<std::string> passed;
    AttributionHooks::Instance().setDeepLinkData = [&passed](const nlohmann::ordered_json& data) {
        passed.push_back(data.dump());
    };
    const auto& linkType = AttributionHooks::Instance().linkType;
    ASSERT_TRUE(linkType);
    attribution_->conversionOutcomes.Push(
        engine::sdk::AttributionOutcome::Data(R"({"af_status":"Non-organic","deeplinkrewardid":"install-gift"})"));
    StartupRequestHooks::Instance().attributionInit();
    EXPECT_EQ(linkType(), AttributionLinkType::None);
    engine::Engine::RunFrames(2);
    EXPECT_EQ(passed, std::vector<std::string>{R"({"af_status":"Non-organic","deeplinkrewardid":"install-gift"})"});
    EXPECT_EQ(linkType(), AttributionLinkType::Conversion);

    attribution_->OpenDeepLink(engine::sdk::AttributionOutcome::Data(R"({"deeplinkrewardid":"welcome-back"})"));
    engine::Engine::RunFrames(2);
    ASSERT_EQ(passed.size(), 2u);
    EXPECT_EQ(passed[1], R"({"deeplinkrewardid":"welcome-back"})");
    EXPECT_EQ(linkType(), AttributionLinkType::Attribution);

    AppsFlyerHandler::onConversionDataSuccess(R"({"deeplinkrewardid":"late"})");
    EXPECT_EQ(passed.size(), 2u) << "conversion data after app-open data";
    EXPECT_EQ(linkType(), AttributionLinkType::Attribution);
}

TEST_F(AttributionTest, TheLobbyStageReportsTheInstallOnceItsStatusIsKnown) {
    Route("//LoginService/UpdateAppsFlyInfo", R"({"retstatus": {"statuscode": 1000}})");
    StartServer();
    engine::CoroutineHandle silent = CoroutineV2::StartCoroutine(LobbyStageHooks::Instance().uploadInstallInfo());
    ASSERT_TRUE(RunUntil([&] { return !silent.IsRunning(); }));
    EXPECT_TRUE(Bodies().empty());  // nothing known yet

    AppsFlyerHandler::onConversionDataSuccess(R"({"af_status": "Organic", "media_source": "none"})");
    engine::CoroutineHandle report = CoroutineV2::StartCoroutine(LobbyStageHooks::Instance().uploadInstallInfo());
    ASSERT_TRUE(RunUntil([&] { return !report.IsRunning(); }));
    ASSERT_EQ(Bodies().size(), 1u);
    EXPECT_EQ(Bodies()[0], R"(//LoginService/UpdateAppsFlyInfo {"organic":"True","af_status":"organic",)"
                           R"("appsflyerConversionData":"{\"af_status\":\"Organic\",\"media_source\":\"none\"}"})");
}

// A new player's account creation resets the kept values; the lobby stage that follows still
// reports the install's status of this run.
TEST_F(AttributionTest, TheLobbyStageReportsTheInstallAfterAccountCreationResetTheKeptValues) {
    Route("//LoginService/UpdateAppsFlyInfo", R"({"retstatus": {"statuscode": 1000}})");
    StartServer();
    AppsFlyerHandler::onConversionDataSuccess(R"({"af_status": "Non-organic", "is_first_launch": true})");
    AttributionHooks::ResetTemp();
    engine::CoroutineHandle report = CoroutineV2::StartCoroutine(LobbyStageHooks::Instance().uploadInstallInfo());
    ASSERT_TRUE(RunUntil([&] { return !report.IsRunning(); }));
    ASSERT_EQ(Bodies().size(), 1u);
    EXPECT_NE(Bodies()[0].find(R"("organic":"False","af_status":"non-organic")"), std::string::npos) << Bodies()[0];
}

// The root's start starts the attribution SDK, once a run, and registers for push with the app's
// id; the login stage's start asks for tracking consent and keeps the answer.
TEST_F(AttributionTest, TheRootStartsTheSdkOnceAndRegistersForPushAndTheLoginStageAsksForConsent) {
    auto push = std::make_shared<engine::sdk::ScriptedPushNotifications>();
    engine::sdk::Platform::SetPush(push);
    StartupRequestHooks& startup = StartupRequestHooks::Instance();
    startup.attributionInit();
    startup.pushInit();
    engine::Engine::RunFrames(2);
    EXPECT_EQ(attribution_->CountCalls("StartSDK"), 1u);
    EXPECT_EQ(attribution_->CountCalls("RequestTrackingAuthorization"), 0u);
    ASSERT_EQ(push->CountCalls("Initialize"), 1u);
    EXPECT_EQ(push->CallsTo("Initialize")[0].args.at(0), OneSignalManager::AppId());
    EXPECT_EQ(OneSignalManager::AppId().size(), 36u);
    startup.requestTrackingAuthorization();
    engine::Engine::RunFrames(2);
    EXPECT_EQ(attribution_->CountCalls("RequestTrackingAuthorization"), 1u);
    EXPECT_TRUE(AdjustManager::lastStatus().has_value());
    // A second start in the same run leaves the attribution SDK as it was.
    startup.attributionInit();
    EXPECT_EQ(attribution_->CountCalls("StartSDK"), 1u);
}

}  // namespace
