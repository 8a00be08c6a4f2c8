#include "app/AttributionHooks.h"
#include "app/lobby/LobbyPanelHooks.h"
#include "app/lobby/LobbyStageHooks.h"
#include "app/tests/LobbyPanelTestSupport.h"
#include "engine/sdk/Platform.h"
#include "engine/sdk/ScriptedAttribution.h"
#include "lobby/social/AppsFlyerHandler.h"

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
        AttributionHooks::Instance() = {};
        AppsFlyerHandler::IsOrganic.clear();
        engine::sdk::Platform::Reset();
        LobbyPanelFixture::TearDown();
    }
    std::shared_ptr<engine::sdk::ScriptedAttribution> attribution_;
};

TEST_F(AttributionTest, TheLobbysSessionAndOfferEventsReachTheAttributionSdkWithTheirValues) {
    LobbyStageHooks::Instance().sendAttributionEvent("af_session");
    LobbyPanelHooks::Instance().sendAttribution("af_viewpackage", {{"PackageKey", "pkg_gold"}, {"PlayerCredit", "1200"}});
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
    EXPECT_EQ(AppsFlyerHandler::IsOrganic, "");
}

}  // namespace
