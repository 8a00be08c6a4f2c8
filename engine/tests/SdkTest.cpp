/*
 * Drives the scripted SDK services and the device helpers through their public calls and checks
 * what comes back. A test queues outcomes on a scripted service, calls it directly or through
 * Platform, then pumps; answers are held until a pump, so nothing may arrive inside the call
 * itself. The pump also carries the elapsed seconds that move video playback. Platform and the
 * device classes keep static state, so the fixtures reset it around the tests, and table tests
 * build new services for each row. The device tests need no pump and work on temporary data
 * folders.
 */
#include "engine/device/Application.h"
#include "engine/device/Clipboard.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/LocalNotifications.h"
#include "engine/runtime/Log.h"
#include "engine/sdk/Platform.h"
#include "engine/sdk/ScriptedAdvertising.h"
#include "engine/sdk/ScriptedAnalytics.h"
#include "engine/sdk/ScriptedAppleSignIn.h"
#include "engine/sdk/ScriptedAttribution.h"
#include "engine/sdk/ScriptedBugReport.h"
#include "engine/sdk/ScriptedPushNotifications.h"
#include "engine/sdk/ScriptedQrDecoder.h"
#include "engine/sdk/ScriptedSocialNetwork.h"
#include "engine/sdk/ScriptedStoreBilling.h"

#include "engine/tests/TestFolders.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::sdk;
namespace fs = std::filesystem;
using engine::testing::FreshFolder;
using Json = nlohmann::ordered_json;

namespace {

using Outcomes = std::vector<std::string>;

// Fresh stand-ins, installed in the platform.
struct Scripted {
    // These handles keep the concrete types, so tests can script outcomes and read recorded calls
    // that the Platform interfaces do not offer. Members are initialised before the constructor
    // body, so every service exists by the time it is installed.
    std::shared_ptr<ScriptedSocialNetwork> social = std::make_shared<ScriptedSocialNetwork>();
    std::shared_ptr<ScriptedAppleSignIn> apple = std::make_shared<ScriptedAppleSignIn>();
    std::shared_ptr<ScriptedStoreBilling> billing = std::make_shared<ScriptedStoreBilling>();
    std::shared_ptr<ScriptedAdvertising> ads = std::make_shared<ScriptedAdvertising>();
    std::shared_ptr<ScriptedAnalytics> analytics = std::make_shared<ScriptedAnalytics>();
    std::shared_ptr<ScriptedAttribution> attribution = std::make_shared<ScriptedAttribution>();
    std::shared_ptr<ScriptedPushNotifications> push = std::make_shared<ScriptedPushNotifications>();
    std::shared_ptr<ScriptedQrDecoder> qr = std::make_shared<ScriptedQrDecoder>();
    std::shared_ptr<ScriptedBugReport> bugs = std::make_shared<ScriptedBugReport>();

    Scripted() {
        // Clears what an earlier set left behind before the new services go in, so the reset must
        // stay ahead of the setters.
        Platform::Reset();
        Platform::SetSocial(social);
        Platform::SetAppleSignIn(apple);
        Platform::SetBilling(billing);
        Platform::SetAds(ads);
        Platform::SetAnalytics(analytics);
        Platform::SetAttribution(attribution);
        Platform::SetPush(push);
        Platform::SetQrDecoder(qr);
        Platform::SetBugReporter(bugs);
    }
};

class SdkTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    void TearDown() override { Platform::Reset(); }
    // The new set is built and installed before the assignment releases the old one, so Platform
    // has already moved to the new services when the old handles go.
    void Fresh() { s = std::make_unique<Scripted>(); }

    // Initialised and logged in, with every queued callback delivered.
    static void LogIn() {
        // Each step needs its own pump, because login is refused until initialisation has been
        // delivered. Null callbacks keep these steps out of a test's recorded outcomes.
        Platform::Social().Init(nullptr, nullptr, std::nullopt);
        Platform::Pump(0);
        Platform::Social().LogInWithReadPermissions({"public_profile"}, nullptr);
        Platform::Pump(0);
    }

    std::unique_ptr<Scripted> s;
};

// Reduces a result to one comparable string. Cancellation is tested first, so a cancelled result
// reads "cancelled" whether or not it carries an error text too.
std::string Describe(const SocialResult& r) {
    if (r.Cancelled) return "cancelled";
    if (r.Error) return "error:" + *r.Error;
    return "ok";
}

// One row: start makes the calls and appends to the given list from its callback, and expected is
// the single entry that list must hold after the next pump.
struct OneCallbackCase {
    const char* name;
    std::function<void(Outcomes&)> start;
    std::string expected;
};

TEST_F(SdkTest, EachScriptedAnswerArrivesOnceOnTheNextPump) {
    // Loading an advert before the ads service is ready fails, so rows that expect another answer
    // initialise and pump first. The null callback adds nothing to the outcomes.
    auto initAds = [&] {
        Platform::Ads().Initialize(nullptr);
        Platform::Pump(0);
    };
    // Both handlers write to the same list, so an unexpected load or failure shows up as a wrong
    // entry and not as silence. The list is held by reference and must outlive the pumps.
    auto adEvents = [](Outcomes& out) {
        AdEvents events;
        events.OnAdLoaded = [&out] { out.push_back("loaded"); };
        events.OnAdFailedToLoad = [&out](const std::string& m) { out.push_back("failed:" + m); };
        return events;
    };
    AttributionCallbacks noAttribution;

    // The table is built once, but its lambdas reach s through the captured fixture, so they use
    // the services that Fresh installs for their own row and not those present here.
    const std::vector<OneCallbackCase> cases = {
        {"social init",
         [&](Outcomes& out) { Platform::Social().Init([&out] { out.push_back("ok"); }, nullptr, std::nullopt); }, "ok"},
        {"social login",
         [&](Outcomes& out) {
             LogIn();
             Platform::Social().LogInWithReadPermissions({},
                                                         [&out](const SocialResult& r) { out.push_back(Describe(r)); });
         },
         "ok"},
        {"social login cancelled",
         [&](Outcomes& out) {
             LogIn();
             // Pushed after LogIn, because LogIn makes a login request of its own and would use up
             // the cancelled outcome.
             s->social->loginOutcomes.Push(DialogOutcome::Cancelled());
             Platform::Social().LogInWithReadPermissions({},
                                                         [&out](const SocialResult& r) { out.push_back(Describe(r)); });
         },
         "cancelled"},
        {"social login before init",
         [&](Outcomes& out) {
             Platform::Social().LogInWithReadPermissions({},
                                                         [&out](const SocialResult& r) { out.push_back(Describe(r)); });
         },
         "error:The SDK has not been initialised."},
        {"graph query",
         [&](Outcomes& out) {
             LogIn();
             Platform::Social().API("me?fields=email,name", HttpMethod::GET, [&out](const SocialResult& r) {
                 // The reply is parsed as JSON and one field is read, with an empty string when it
                 // is absent, so a missing email fails the comparison without throwing.
                 out.push_back(r.ResultDictionary().value("email", ""));
             });
         },
         "player@example.com"},
        {"graph query without token",
         [&](Outcomes& out) {
             // No LogIn here, so there is no access token and the query must answer with an error.
             // Only the presence of the error is compared, not its text.
             Platform::Social().API("me?fields=id", HttpMethod::GET,
                                    [&out](const SocialResult& r) { out.push_back(r.Error ? "error" : "ok"); });
         },
         "error"},
        {"share failed",
         [&](Outcomes& out) {
             s->social->shareOutcomes.Push(DialogOutcome::Failure("no network"));
             Platform::Social().FeedShare({}, [&out](const SocialResult& r) { out.push_back(Describe(r)); });
         },
         "error:no network"},
        {"app request",
         [&](Outcomes& out) {
             // The recipients come back as one comma-separated string under "to", so the two
             // pushed ids give "11,12".
             s->social->appRequestRecipients.Push({"11", "12"});
             Platform::Social().AppRequest({"come and play"}, [&out](const SocialResult& r) {
                 out.push_back(r.ResultDictionary().value("to", ""));
             });
         },
         "11,12"},
        {"apple sign-in",
         [&](Outcomes& out) {
             Platform::AppleSignIn().Login(
                 [&out](const AppleSignInResult& r) { out.push_back(r.Error.value_or(r.IdentityToken)); });
         },
         "scripted-identity-token"},
        {"apple sign-in failed",
         [&](Outcomes& out) {
             s->apple->results.Push(ScriptedAppleSignIn::Failure("canceled"));
             Platform::AppleSignIn().Login(
                 [&out](const AppleSignInResult& r) { out.push_back(r.Error.value_or("ok")); });
         },
         "canceled"},
        {"billing ready",
         [&](Outcomes& out) {
             Platform::Billing().Initialize(
                 {.OnInitialized = [&out] { out.push_back("ready"); },
                  .OnInitializeFailed = [&out](auto r) { out.push_back(std::string(ToString(r))); }},
                 {{"coins_1"}});
         },
         "ready"},
        {"billing unavailable",
         [&](Outcomes& out) {
             // Has to be set before Initialize is called, which then reports this reason in place
             // of the ready callback.
             s->billing->initializeFailure = InitializationFailureReason::AppNotKnown;
             Platform::Billing().Initialize(
                 {.OnInitialized = [&out] { out.push_back("ready"); },
                  .OnInitializeFailed = [&out](auto r) { out.push_back(std::string(ToString(r))); }},
                 {{"coins_1"}});
         },
         "AppNotKnown"},
        {"advert loaded",
         [&](Outcomes& out) {
             initAds();
             Platform::Ads().SetRewardedEvents(adEvents(out));
             Platform::Ads().LoadRewarded("unit");
         },
         "loaded"},
        {"advert no fill",
         [&](Outcomes& out) {
             initAds();
             // Initialisation has already succeeded here, so the failure text comes from the
             // queued outcome and not from the check for a missing Initialize.
             s->ads->loadOutcomes.Push(AdLoadOutcome::NoFill());
             Platform::Ads().SetRewardedEvents(adEvents(out));
             Platform::Ads().LoadRewarded("unit");
         },
         "failed:No fill."},
        {"advert before init",
         [&](Outcomes& out) {
             Platform::Ads().SetInterstitialEvents(adEvents(out));
             Platform::Ads().LoadInterstitial("unit");
         },
         "failed:The ads SDK has not been initialised."},
        {"conversion data",
         [&](Outcomes& out) {
             noAttribution.onConversionDataSuccess = [&out](const std::string& d) {
                 // The callback receives JSON text, which is parsed before the status is read; a
                 // missing key would give an empty string.
                 out.push_back(CallbackStringToDictionary(d).value("af_status", ""));
             };
             Platform::Attribution().InitSDK("key", "1234567890", noAttribution);
             // Conversion data is asked for by the start call, so this row needs both calls where
             // the deep link row needs only InitSDK.
             Platform::Attribution().StartSDK();
         },
         "Organic"},
        {"conversion failed",
         [&](Outcomes& out) {
             s->attribution->conversionOutcomes.Push(AttributionOutcome::Failure("timeout"));
             noAttribution.onConversionDataFail = [&out](const std::string& e) { out.push_back(e); };
             Platform::Attribution().InitSDK("key", "1234567890", noAttribution);
             Platform::Attribution().StartSDK();
         },
         "timeout"},
        {"deep link",
         [&](Outcomes& out) {
             noAttribution.onAppOpenAttribution = [&out](const std::string& d) {
                 out.push_back(CallbackStringToDictionary(d).value("deeplinkrewardid", ""));
             };
             Platform::Attribution().InitSDK("key", "1234567890", noAttribution);
             // The link is opened by the scripted service itself, after InitSDK has handed over
             // the callbacks that are to receive it.
             s->attribution->OpenDeepLink(AttributionOutcome::Data(R"({"deeplinkrewardid":"77"})"));
         },
         "77"},
        {"purchase validation",
         [&](Outcomes& out) {
             s->attribution->validationOutcomes.Push(false);
             Platform::Attribution().ValidateAndSendInAppPurchase(
                 "k", "sig", "{}", "0.99", "USD", std::nullopt,
                 [&out](bool valid, const std::string&) { out.push_back(valid ? "valid" : "invalid"); });
         },
         "invalid"},
        {"tracking consent",
         [&](Outcomes& out) {
             s->attribution->trackingStatus = TrackingAuthorizationStatus::Denied;
             // The status is recorded as its enum number, so the expected "2" pins the numeric
             // value of Denied as well as its delivery.
             Platform::Attribution().RequestTrackingAuthorization(
                 [&out](TrackingAuthorizationStatus s) { out.push_back(std::to_string(static_cast<int>(s))); });
         },
         "2"},
        {"push registered",
         [&](Outcomes& out) {
             Platform::Push().Initialize("app",
                                         {.OnRegistered = [&out](const std::string& t) { out.push_back(t); },
                                          .OnRegistrationFailed = [&out](const std::string& e) { out.push_back(e); }});
         },
         "scripted-push-token-app"},
        {"push refused",
         [&](Outcomes& out) {
             s->push->registrationError = "no permission";
             Platform::Push().Initialize("app",
                                         {.OnRegistered = [&out](const std::string& t) { out.push_back(t); },
                                          .OnRegistrationFailed = [&out](const std::string& e) { out.push_back(e); }});
         },
         "no permission"},
        {"push received",
         [&](Outcomes& out) {
             Platform::Push().Initialize(
                 "app", {.OnNotificationReceived = [&out](const PushNotification& n) { out.push_back(n.body); }});
             // Delivers the registration first, so the pump in the loop has only the received
             // notification to hand out. Registration itself leaves no entry, as no handler is set
             // for it.
             Platform::Pump(0);
             s->push->Receive({.notificationId = "n1", .body = "Your bonus is ready"});
         },
         "Your bonus is ready"},
        {"qr code read",
         [&](Outcomes& out) {
             // ImageOf makes image bytes that the scripted decoder reads back as the given text.
             // The next row passes bytes not made that way and gets the error.
             Platform::QrDecoder().Decode(ScriptedQrDecoder::ImageOf("STORE:North"),
                                          [&out](const QrDecodeResult& r) { out.push_back(r.text.value_or(r.error)); });
         },
         "STORE:North"},
        {"qr code missing",
         [&](Outcomes& out) {
             Platform::QrDecoder().Decode({1, 2, 3},
                                          [&out](const QrDecodeResult& r) { out.push_back(r.text.value_or(r.error)); });
         },
         "No code found."},
        {"bug report stored",
         [&](Outcomes& out) {
             Platform::BugReporter().Send(
                 {}, [&out](const BugReportResult& r) { out.push_back(std::to_string(r.reportId)); });
         },
         "1"},
        {"bug report failed",
         [&](Outcomes& out) {
             s->bugs->results.Push(ScriptedBugReport::Failure("HTTP 500"));
             Platform::BugReporter().Send(
                 {}, [&out](const BugReportResult& r) { out.push_back(r.success ? "ok" : r.error); });
         },
         "HTTP 500"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops outcomes, logins and ids left by the previous row, so the rows do not depend on
        // their order for these.
        Fresh();
        Outcomes out;
        c.start(out);
        // Guards the rule that callers rely on: a callback never runs before the call that
        // registered it has returned.
        EXPECT_TRUE(out.empty()) << "delivered inside the call";
        Platform::Pump(0);
        EXPECT_EQ(out, Outcomes{c.expected});
        // A second pump must add nothing, which shows that the first one took the callback off the
        // queue.
        Platform::Pump(0);
        EXPECT_EQ(out.size(), 1u);
    }
}

TEST_F(SdkTest, CallsAreRecordedWithTheirArguments) {
    // No service is initialised and nothing is pumped in this test: a call is recorded when it is
    // made, whether or not it could succeed.
    Platform::Social().API("me/friends?fields=id,name", HttpMethod::GET, nullptr);
    Platform::Social().FeedShare({.link = "https://example.com/level"}, nullptr);
    Platform::Billing().InitiatePurchase("coins_1");
    Platform::Ads().LoadRewarded("unit-33");
    Platform::Analytics().CustomEvent("[DailyRewards]", {{"Day3", int32_t{1}}});
    // The value does not fit in 32 bits, whose signed maximum is 2147483647, so the later text
    // comparison would reveal a narrowed parameter.
    Platform::Analytics().CustomEvent("[Game_v1.1.2]", {{"Win", int64_t{5000000000}}});
    Platform::Attribution().InitSDK("secret-dev-key", "1234567890", {});
    Platform::Attribution().SendEvent("af_levelup", {{"Level", "7"}});
    Platform::BugReporter().Send(
        {.fields = {{"ga", "BINGO"}, {"na", ""}}, .attachments = {{"log.txt", "text/plain", {}}}}, nullptr);

    // Each row pairs a list of recorded calls with the record that must stand first in it. CallsTo
    // narrows the list to one method where the service also received other calls.
    const std::vector<std::pair<std::vector<CallRecord>, CallRecord>> expected = {
        {s->social->calls(), {"API", {"me/friends?fields=id,name", "GET", "", ""}}},
        {s->social->CallsTo("FeedShare"), {"FeedShare", {"", "https://example.com/level", "", "", "", "", ""}}},
        {s->billing->calls(), {"InitiatePurchase", {"coins_1"}}},
        {s->ads->calls(), {"LoadRewarded", {"unit-33"}}},
        {s->analytics->CallsTo("CustomEvent"), {"CustomEvent", {"[DailyRewards]", "Day3=1"}}},
        // The developer key is a credential: only its length is kept.
        {s->attribution->CallsTo("InitSDK"), {"InitSDK", {"14", "1234567890"}}},
        {s->attribution->CallsTo("SendEvent"), {"SendEvent", {"af_levelup", "Level=7"}}},
        {s->bugs->calls(), {"Send", {"ga=BINGO", "na=", "@log.txt"}}},
    };
    // The emptiness check is an ASSERT because front() on an empty vector is undefined.
    for (const auto& [calls, call] : expected) {
        SCOPED_TRACE(call.method);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), call);
    }
    ASSERT_EQ(s->analytics->events().size(), 2u);
    // The recorded event keeps a typed value, and ToText turns it into digits for the comparison.
    EXPECT_EQ(ToText(*s->analytics->events()[1].parameters.Find("Win")), "5000000000");
    // Events wait in the service until they are flushed. Flushing empties that queue, while the
    // recorded events are a separate list.
    EXPECT_EQ(s->analytics->queued(), 2u);
    Platform::Analytics().FlushEvents();
    EXPECT_EQ(s->analytics->queued(), 0u);
    EXPECT_EQ(s->attribution->events().front().name, "af_levelup");
}

TEST_F(SdkTest, GraphFriendListIsPagedThroughNextQueries) {
    s->social->friends.clear();
    for (int i = 1; i <= 5; ++i) s->social->friends.push_back({std::to_string(i), "F" + std::to_string(i), "", ""});
    // Five friends at two per page give pages of 2, 2 and 1, which is where the expected count of
    // 3 comes from.
    s->social->friendsPageSize = 2;
    LogIn();

    std::vector<std::string> ids;
    std::optional<std::string> next = "me/friends?fields=id,name,picture.width(160).height(160)";
    int pages = 0;
    // The page limit ends the loop if the service kept handing out a next query, so such an error
    // fails the test and does not hang it.
    while (next && pages < 10) {
        Platform::Social().API(*next, HttpMethod::GET, [&](const SocialResult& r) {
            Json body = r.ResultDictionary();
            for (const auto& f : body["data"]) ids.push_back(f["id"]);
            // Cleared before the paging block is looked at, so the last page, which has no next
            // entry, ends the loop. The callback runs inside the pump below, before the loop
            // condition is tested again.
            next.reset();
            if (body["paging"].contains("next")) next = body["paging"]["next"].get<std::string>();
        });
        Platform::Pump(0);
        ++pages;
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(pages, 3);
}

TEST_F(SdkTest, GraphAnswersScriptedRepliesAndTokenParameters) {
    Platform::Social().Init(nullptr, nullptr, std::nullopt);
    Platform::Pump(0);
    SocialResult scripted;
    scripted.RawResult = R"({"error":{"error_subcode":458}})";
    // The key is only the start of the query, and a leading slash in the request does not matter.
    // The reply serves one request: the second query starts the same way but gets the generated
    // answer.
    s->social->ScriptGraph("me?fields", scripted);

    std::vector<std::string> raw;
    // The scripted reply has error JSON in its raw text but no Error set, so it is recorded as raw
    // text and not as "error".
    auto keep = [&](const SocialResult& r) { raw.push_back(r.Error ? "error" : r.RawResult); };
    Platform::Social().API("/me?fields=email,name", HttpMethod::GET, keep);                   // scripted, once
    Platform::Social().API("me?fields=name&access_token=long-lived", HttpMethod::GET, keep);  // token in query
    Platform::Social().API("me?fields=name", HttpMethod::GET, keep);                          // no token
    // All three answers come out of this one pump, in the order of the calls.
    Platform::Pump(0);
    EXPECT_EQ(raw, (std::vector<std::string>{scripted.RawResult,
                                             R"({"id":"1000000000000001","name":"Scripted Player"})", "error"}));
}

// Every row: the dialog's outcome, what ProcessPurchase answers, then the listener's calls and
// the transaction's state.
struct PurchaseCase {
    const char* name;
    PurchaseOutcome outcome;
    PurchaseProcessingResult processing;
    Outcomes expected;
    // Empty when the purchase must leave no transaction in the store, as for a cancelled or
    // declined one.
    std::optional<TransactionState> state;
};

TEST_F(SdkTest, PurchaseFlowEndsInEachState) {
    const std::vector<PurchaseCase> cases = {
        {"approved",
         PurchaseOutcome::Approved(),
         PurchaseProcessingResult::Complete,
         {"process:coins_1"},
         TransactionState::Finished},
        {"left pending",
         PurchaseOutcome::Approved(),
         PurchaseProcessingResult::Pending,
         {"process:coins_1"},
         TransactionState::Delivered},
        {"deferred",
         PurchaseOutcome::Deferred(),
         PurchaseProcessingResult::Complete,
         {"deferred:coins_1"},
         TransactionState::Deferred},
        {"cancelled",
         PurchaseOutcome::Cancelled(),
         PurchaseProcessingResult::Complete,
         {"failed:UserCancelled"},
         std::nullopt},
        {"declined",
         PurchaseOutcome::Failed(PurchaseFailureReason::PaymentDeclined),
         PurchaseProcessingResult::Complete,
         {"failed:PaymentDeclined"},
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Outcomes out;
        std::string receipt;
        // The handlers refer to locals of this loop pass, which works because their answers are
        // pumped before the pass ends. The next pass starts with a new store that has not seen
        // them.
        s->billing->Initialize(
            {.ProcessPurchase =
                 [&](const Product& p) {
                     out.push_back("process:" + p.definition.id);
                     receipt = p.receipt;
                     return c.processing;
                 },
             .OnPurchaseFailed = [&](const Product&,
                                     PurchaseFailureReason r) { out.push_back("failed:" + std::string(ToString(r))); },
             .OnPurchaseDeferred = [&](const Product& p) { out.push_back("deferred:" + p.definition.id); }},
            {{"coins_1"}});
        Platform::Pump(0);
        s->billing->purchaseOutcomes.Push(c.outcome);
        s->billing->InitiatePurchase("coins_1");
        EXPECT_TRUE(out.empty());
        Platform::Pump(0);
        EXPECT_EQ(out, c.expected);
        if (c.state) {
            ASSERT_EQ(s->billing->transactions().size(), 1u);
            EXPECT_EQ(s->billing->transactions()[0].state, *c.state);
        } else {
            EXPECT_TRUE(s->billing->transactions().empty());
        }
        // Only ProcessPurchase fills the receipt, so rows that never deliver the product skip this
        // block.
        if (!receipt.empty()) {
            // The receipt is JSON nested as strings: the outer object holds Payload as text, which
            // holds the purchase data as text again under json. Each level needs its own parse
            // before productId can be read.
            Json payload = Json::parse(Json::parse(receipt)["Payload"].get<std::string>());
            EXPECT_EQ(Json::parse(payload["json"].get<std::string>())["productId"], "coins_1");
            EXPECT_FALSE(payload["signature"].get<std::string>().empty());
        }
    }
}

TEST_F(SdkTest, OpenPurchasesAreRedeliveredAndDeferredOnesSettle) {
    Outcomes out;
    // Captured by reference, so changing it later changes what the same listener answers on the
    // next delivery.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Pending;
    StoreListener listener{.ProcessPurchase =
                               [&](const Product& p) {
                                   out.push_back("process:" + p.definition.id);
                                   return answer;
                               },
                           .OnPurchaseFailed =
                               [&](const Product& p, PurchaseFailureReason r) {
                                   out.push_back(p.definition.id + ":" + std::string(ToString(r)));
                               }};
    // No deferred handler is set, so a purchase that becomes deferred adds nothing to the list and
    // only its settlement shows.
    s->billing->Initialize(listener, {{"coins_1"}, {"coins_2"}, {"pig"}});
    Platform::Pump(0);

    // Left open, it comes again at the next start until confirmed.
    s->billing->InitiatePurchase("coins_1");
    Platform::Pump(0);
    answer = PurchaseProcessingResult::Complete;
    // Initialising the same store again plays the part of the next start. The open purchase is
    // delivered once more and, now answered with Complete, is finished.
    s->billing->Initialize(listener, {{"coins_1"}, {"coins_2"}, {"pig"}});
    Platform::Pump(0);
    EXPECT_EQ(out, (Outcomes{"process:coins_1", "process:coins_1"}));
    EXPECT_EQ(s->billing->transactions()[0].state, TransactionState::Finished);

    // A second purchase while one is under way is refused; unknown ids and declines fail.
    out.clear();
    // Two outcomes serve three requests plus a repeat: coins_2 takes the first, the refused pig
    // and the unknown id take none, and the second pig request takes the other. An outcome lost to
    // a refusal would let that request fall back to approval.
    s->billing->purchaseOutcomes.Push(PurchaseOutcome::Deferred());
    s->billing->purchaseOutcomes.Push(PurchaseOutcome::Deferred());
    s->billing->InitiatePurchase("coins_2");
    s->billing->InitiatePurchase("pig");
    s->billing->InitiatePurchase("unknown");
    Platform::Pump(0);
    // Allowed now, because the pump above has brought the coins_2 request to its deferred state,
    // so it no longer counts as under way.
    s->billing->InitiatePurchase("pig");
    Platform::Pump(0);
    // Approval leads to ProcessPurchase, just as for an immediate purchase, while declining
    // reports PaymentDeclined through the failure handler.
    s->billing->ApproveDeferred("coins_2");
    s->billing->DeclineDeferred("pig");
    Platform::Pump(0);
    EXPECT_EQ(out, (Outcomes{"pig:ExistingPurchasePending", "unknown:ProductUnavailable", "process:coins_2",
                             "pig:PaymentDeclined"}));
}

// A store of a later process starts with no transactions of its own; the server still holds the
// earlier ones, so no order id may come twice.
TEST_F(SdkTest, OrderIdsHaveTheGoogleShapeAndNeverRepeatAcrossStores) {
    // regex_match requires the whole id to fit, so extra characters before or after this pattern
    // fail too.
    const std::regex shape(R"(GPA\.\d{4}-\d{4}-\d{4}-\d{5})");
    std::vector<std::string> ids;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Fresh();  // a new process's store
        StoreListener listener{.ProcessPurchase = [](const Product&) { return PurchaseProcessingResult::Complete; }};
        s->billing->Initialize(listener, {{"coins_1"}, {"coins_2"}});
        Platform::Pump(0);
        // One approved and one deferred purchase, so the id rules are checked for a transaction
        // that is still waiting as well as for a finished one.
        s->billing->purchaseOutcomes.Push(PurchaseOutcome::Approved());
        s->billing->purchaseOutcomes.Push(PurchaseOutcome::Deferred());
        for (const char* product : {"coins_1", "coins_2"}) {
            s->billing->InitiatePurchase(product);
            // Pumped inside the loop, because a second request made while the first is still under
            // way would be refused.
            Platform::Pump(0);
        }
        ASSERT_EQ(s->billing->transactions().size(), 2u);
        for (const StoreTransaction& transaction : s->billing->transactions()) {
            EXPECT_TRUE(std::regex_match(transaction.transactionID, shape)) << transaction.transactionID;
            const Json payload = Json::parse(Json::parse(transaction.receipt)["Payload"].get<std::string>());
            // The id also appears inside the nested receipt, and both places must agree.
            EXPECT_EQ(Json::parse(payload["json"].get<std::string>())["orderId"], transaction.transactionID);
            ids.push_back(transaction.transactionID);
        }
    }
    std::vector<std::string> distinct = ids;
    std::sort(distinct.begin(), distinct.end());
    // Sorting brings equal ids together, so std::unique returns the end only if none repeats. Two
    // runs with two purchases each give four ids to compare.
    EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end()) << ::testing::PrintToString(ids);

    // A test that needs a known id names it, even one that came before.
    s->billing->orderIds.Push(ids[0]);
    // The store of the second run is still installed, and its coins_1 purchase was completed, so
    // the product can be bought again. The forced id came from the first run's store.
    s->billing->InitiatePurchase("coins_1");
    Platform::Pump(0);
    ASSERT_EQ(s->billing->transactions().size(), 3u);
    EXPECT_EQ(s->billing->transactions()[2].transactionID, ids[0]);
}

// One row: how the viewer leaves the advert, then the events expected from the first and the
// second pump after it is shown.
struct ViewCase {
    AdViewOutcome outcome;
    Outcomes firstPump;
    Outcomes secondPump;
};

TEST_F(SdkTest, RewardedVideoEventsFollowTheViewer) {
    const std::vector<ViewCase> cases = {
        {AdViewOutcome::Watched, {"opening", "started"}, {"completed", "rewarded:coins", "closed"}},
        {AdViewOutcome::Skipped, {"opening", "started"}, {"closed"}},
        {AdViewOutcome::LeftApplication, {"opening", "started"}, {"left", "closed"}},
        {AdViewOutcome::FailedToShow, {"failed to show:The ad is not ready to be shown."}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        Fresh();
        Outcomes out;
        s->ads->SetRewardedEvents(
            {.OnAdOpening = [&] { out.push_back("opening"); },
             .OnAdStarted = [&] { out.push_back("started"); },
             .OnAdFailedToShow = [&](const std::string& m) { out.push_back("failed to show:" + m); },
             .OnAdLeftApplication = [&] { out.push_back("left"); },
             .OnAdCompleted = [&] { out.push_back("completed"); },
             .OnAdRewarded = [&](const AdReward& r) { out.push_back("rewarded:" + r.Type); },
             .OnAdClosed = [&] { out.push_back("closed"); }});
        s->ads->Initialize(nullptr);
        Platform::Pump(0);
        // This row loads nothing and queues no view outcome, so showing the advert fails for lack
        // of a ready one.
        if (c.outcome != AdViewOutcome::FailedToShow) {
            s->ads->LoadRewarded("unit");
            Platform::Pump(0);
            s->ads->viewOutcomes.Push(c.outcome);
        }
        s->ads->ShowRewarded();
        // Showing uses up the loaded advert at once, before any event has been pumped.
        EXPECT_FALSE(s->ads->IsRewardedLoaded());
        Platform::Pump(0);
        EXPECT_EQ(out, c.firstPump);
        // Emptied so that the second comparison holds only the closing events. The reward must
        // come between completion and closing, and only for a viewer who watched to the end.
        out.clear();
        Platform::Pump(0);
        EXPECT_EQ(out, c.secondPump);
    }
}

TEST_F(SdkTest, CallbackThatThrowsIsLoggedAndOthersStillRun) {
    LogCapture log;
    Outcomes out;
    // Queued ahead of the decoder's callback, so both are due in the same pump and the throwing
    // one is due first.
    Platform::Social().Init([] { throw std::runtime_error("boom"); }, nullptr, std::nullopt);
    Platform::QrDecoder().Decode(ScriptedQrDecoder::ImageOf("x"),
                                 [&](const QrDecodeResult& r) { out.push_back(*r.text); });
    Platform::Pump(0);
    EXPECT_EQ(out, Outcomes{"x"});
    EXPECT_TRUE(log.Contains("boom", LogLevel::Error));
}

TEST_F(SdkTest, VideoEndsAfterItsLengthOnTheEngineClock) {
    Platform::VideoClips().SetClip("intro.mp4", 3.0);
    Platform::VideoClips().SetMissing("gone.mp4");

    // One row: the clip, whether it loops, how many one-second pumps follow the preparing one, and
    // the state, number of end events and time expected after them.
    struct Row {
        const char* url;
        bool loop;
        int ticks;
        MediaPlayerState state;
        int ends;
        double time;
    };
    // Time stops at the length of the clip, so 9 ticks on a 3 second clip still give 3.0 and one
    // end event. Looping wraps without an end event: 7 ticks leave 7 - 3 - 3 = 1 second. A clip
    // that was never registered plays for 10 seconds.
    const std::vector<Row> rows = {
        {"intro.mp4", false, 2, MediaPlayerState::PLAYING, 0, 2.0},
        {"intro.mp4", false, 3, MediaPlayerState::END, 1, 3.0},
        {"intro.mp4", false, 9, MediaPlayerState::END, 1, 3.0},
        {"intro.mp4", true, 7, MediaPlayerState::PLAYING, 0, 1.0},
        {"other.mp4", false, 10, MediaPlayerState::END, 1, 10.0},
        {"gone.mp4", false, 3, MediaPlayerState::ERROR, 0, 0.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.url) + " x" + std::to_string(row.ticks));
        auto player = Platform::CreateVideoPlayer();
        int ends = 0, errors = 0;
        player->OnEnd = [&] { ++ends; };
        player->OnError = [&](const std::string&) { ++errors; };
        player->SetLoop(row.loop);
        player->Load(row.url);
        // The second passed here is not counted as playback: two more ticks give a time of 2.0,
        // not 3.0.
        Platform::Pump(1.0f);  // the frame that prepares the clip
        // Automatic playback is on unless it is turned off, so a clip that opens is already
        // playing after this frame.
        EXPECT_EQ(player->state(),
                  row.state == MediaPlayerState::ERROR ? MediaPlayerState::ERROR : MediaPlayerState::PLAYING);
        for (int i = 0; i < row.ticks; ++i) Platform::Pump(1.0f);
        EXPECT_EQ(player->state(), row.state);
        EXPECT_EQ(ends, row.ends);
        EXPECT_EQ(errors, row.state == MediaPlayerState::ERROR ? 1 : 0);
        EXPECT_DOUBLE_EQ(player->time(), row.time);
    }
}

TEST_F(SdkTest, PausedVideoHoldsItsTimeAndPlayRestartsAfterTheEnd) {
    auto player = Platform::CreateVideoPlayer();
    player->SetAutoPlay(false);
    player->Load("clip.mp4");
    // With automatic playback off, the clip stops at READY and the half second does not move its
    // time.
    Platform::Pump(0.5f);
    EXPECT_EQ(player->state(), MediaPlayerState::READY);
    EXPECT_DOUBLE_EQ(player->length(), 10.0);
    player->Play();
    Platform::Pump(4.0f);
    player->Pause();
    Platform::Pump(4.0f);
    EXPECT_DOUBLE_EQ(player->time(), 4.0);
    player->Play();
    // Resuming from 4 seconds, 8 more would reach 12, past the length of 10, so the clip ends.
    Platform::Pump(8.0f);
    EXPECT_EQ(player->state(), MediaPlayerState::END);
    // Play after the end starts over from 0, while Play after a pause carried on from the held
    // time. Both changes show before another pump.
    player->Play();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), 0.0);
}

TEST_F(SdkTest, VideoFrameExistsFromReadyUntilUnloadAndFollowsThePosition) {
    Platform::VideoClips().SetClip("wide.mp4", 4.0, ImageSize{8, 4});
    Platform::VideoClips().SetMissing("gone.mp4");
    auto player = Platform::CreateVideoPlayer();
    player->SetAutoPlay(false);
    // Rows of the frame, bottom first: 'W' for the lit row.
    auto rows = [](const Texture2D& frame) {
        std::string lit;
        for (int32_t y = 0; y < frame.height(); ++y) lit += frame.GetPixel(0, y) == Color::white() ? 'W' : '.';
        return lit;
    };

    player->Load("wide.mp4");
    EXPECT_EQ(player->OutputTexture(), nullptr) << "nothing before the clip is ready";
    Platform::Pump(0);
    // Keeping this pointer lets the later checks see whether the player repaints the same texture
    // or makes a new one.
    const std::shared_ptr<Texture2D> frame = player->OutputTexture();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->width(), 8);
    EXPECT_EQ(frame->height(), 4);
    EXPECT_EQ(rows(*frame), "W...");

    player->Play();
    Platform::Pump(2.5f);
    // The clip is 4 seconds long and the frame 4 rows high, so 2.5 seconds falls in row 2 counted
    // from the bottom. At the end of the clip the lit row stays at 3, the highest.
    EXPECT_EQ(rows(*frame), "..W.");
    EXPECT_EQ(frame->GetPixel(7, 2), Color::white());
    Platform::Pump(2.0f);  // at the end: the top row
    EXPECT_EQ(player->OutputTexture(), frame) << "the same texture, painted in place";
    EXPECT_EQ(rows(*frame), "...W");

    player->Unload();
    EXPECT_EQ(player->OutputTexture(), nullptr);
    player->Load("other.mp4");
    Platform::Pump(0);
    ASSERT_NE(player->OutputTexture(), nullptr);
    // This clip has no registered size, so its frame takes the default width and not the 8 pixels
    // of the clip before it.
    EXPECT_EQ(player->OutputTexture()->width(), Platform::VideoClips().defaultFrameSize.width);
    player->Load("gone.mp4");
    Platform::Pump(0);
    EXPECT_EQ(player->OutputTexture(), nullptr) << "a clip that failed to open has no frame";
}

// Resets the static state of the device classes and gives each test two data folders of its own,
// as googletest constructs a new fixture object for every test.
class DeviceRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        DeviceInfo::Reset();
        LocalNotifications::Reset();
        Clipboard::Reset();
    }
    void TearDown() override {
        // The path is cleared before the folders are removed, so the application no longer points
        // at a folder that is gone.
        Application::SetPersistentDataPath("");
        DeviceInfo::Reset();
        fs::remove_all(first);
        fs::remove_all(second);
    }
    // The name passed is the same, but the folders must differ, since the identifier test expects
    // another id in each.
    fs::path first = FreshFolder("sdk");
    fs::path second = FreshFolder("sdk");
};

TEST_F(DeviceRecordTest, UniqueIdentifierIsStablePerDataFolder) {
    Application::SetPersistentDataPath(first.string());
    std::string id = DeviceInfo::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 40u);
    EXPECT_EQ(DeviceInfo::deviceUniqueIdentifier(), id);
    DeviceInfo::Reset();  // read back from the file, as at the next start
    EXPECT_EQ(DeviceInfo::deviceUniqueIdentifier(), id);

    // Moving to another folder is enough to get another id, even without a Reset in between.
    Application::SetPersistentDataPath(second.string());
    EXPECT_NE(DeviceInfo::deviceUniqueIdentifier(), id);

    // A broken file is replaced, not trusted.
    std::ofstream(first / "device-id") << "not an id";
    // Drops the id held in memory, so the next query has to read the broken file.
    DeviceInfo::Reset();
    Application::SetPersistentDataPath(first.string());
    LogCapture log;
    std::string fresh = DeviceInfo::deviceUniqueIdentifier();
    EXPECT_EQ(fresh.size(), 40u);
    EXPECT_NE(fresh, id);
    EXPECT_TRUE(log.Contains("malformed", LogLevel::Warning));

    // An id set by hand is returned as given and need not have the 40 characters of a generated
    // one.
    DeviceInfo::SetDeviceUniqueIdentifier("test-device");
    EXPECT_EQ(DeviceInfo::deviceUniqueIdentifier(), "test-device");
}

TEST_F(DeviceRecordTest, LanguageComesFromTheLocale) {
    // The region decides between the two Chinese variants, and a bare "zh" stays general. Encoding
    // and modifier suffixes such as ".UTF-8" and "@euro" do not affect the result, and an
    // unrecognised language code gives Unknown.
    const std::vector<std::pair<const char*, SystemLanguage>> rows = {
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_CN", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::Chinese},
        {"en_US.UTF-8", SystemLanguage::English},
        {"C", SystemLanguage::English},
        {"pt_BR", SystemLanguage::Portuguese},
        {"es_ES@euro", SystemLanguage::Spanish},
        {"xx_YY", SystemLanguage::Unknown},
    };
    for (const auto& [locale, language] : rows) EXPECT_EQ(SystemLanguageFromLocale(locale), language) << locale;
    DeviceInfo::SetSystemLanguage(SystemLanguage::Thai);
    EXPECT_EQ(SystemLanguageName(DeviceInfo::systemLanguage()), "Thai");
    EXPECT_GT(DeviceInfo::systemMemorySize(), 0);
    EXPECT_FALSE(DeviceInfo::operatingSystem().empty());
}

TEST_F(DeviceRecordTest, LocalNotificationsScheduleReplaceAndCancel) {
    auto at = std::chrono::system_clock::time_point{} + std::chrono::hours(1);
    // An id of 0 asks for the next free number, counting from 1 after the Reset in SetUp.
    // ScheduleAfter draws from the same count.
    int a = LocalNotifications::Schedule({0, "Title", "A", at});
    int b = LocalNotifications::ScheduleAfter("Title", "B", std::chrono::seconds(5400));
    int c = LocalNotifications::Schedule({0, "Title", "C", at, std::chrono::hours(24)});
    EXPECT_EQ((std::vector<int>{a, b, c}), (std::vector<int>{1, 2, 3}));

    LocalNotifications::Schedule({b, "Title", "B2", at});  // same id: replaced
    ASSERT_EQ(LocalNotifications::scheduled().size(), 3u);
    // The replacement stands at the back and not in its old place, so the order is now A, C, B2
    // and index 1 is the daily one.
    EXPECT_EQ(LocalNotifications::scheduled().back().body, "B2");
    EXPECT_EQ(LocalNotifications::scheduled()[1].repeatInterval, std::chrono::hours(24));

    EXPECT_TRUE(LocalNotifications::Cancel(a));
    // The first call removed it, so a repeated cancel reports that nothing was found.
    EXPECT_FALSE(LocalNotifications::Cancel(a));
    EXPECT_EQ(LocalNotifications::scheduled().size(), 2u);
    LocalNotifications::CancelAll();
    EXPECT_TRUE(LocalNotifications::scheduled().empty());
    // CancelAll empties the list but does not restart the numbering. The replacement used its
    // given id and took no new one, so the next is 4.
    EXPECT_EQ(LocalNotifications::Schedule({0, "T", "D", at}), 4);
}

TEST_F(DeviceRecordTest, ClipboardKeepsItsHistory) {
    Clipboard::SetText("member-1");
    Clipboard::SetText("member-2");
    EXPECT_EQ(Clipboard::text(), "member-2");
    // The history runs from oldest to newest and includes the current text; the reset in SetUp
    // keeps entries of other tests out of it.
    EXPECT_EQ(Clipboard::history(), (std::vector<std::string>{"member-1", "member-2"}));
}

}  // namespace
