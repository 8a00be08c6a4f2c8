/*
 * Drives the Facebook manager through logins, graph queries, token upgrades and picture downloads,
 * with a scripted social network standing in for the SDK. The manager is static, so the fixture
 * resets it around a test, installs the script before a login can start, and gathers login
 * outcomes and log text for the checks. Most operations finish some frames after they are started:
 * a test starts one, runs frames until its callback has reported, then compares results with the
 * calls the script recorded. The last test works on the picture cache by itself, without the
 * fixture.
 */
#include "app/SocialLoginHooks.h"
#include "app/tests/LobbyPanelTestSupport.h"
#include "data/models/LoginData.h"
#include "engine/render/PngWriter.h"
#include "engine/runtime/Settings.h"
#include "engine/runtime/ThreadAnnotations.h"
#include "engine/sdk/Platform.h"
#include "engine/sdk/ScriptedSocialNetwork.h"
#include "engine/ui/RawImage.h"
#include "lobby/social/FacebookManager.h"
#include "lobby/social/FacebookPictureCache.h"

#include <nlohmann/json.hpp>

namespace {

using Engine::Facebook::FacebookManager;
using engine::sdk::DialogOutcome;
using engine::sdk::HttpMethod;

class FacebookManagerTest : public lobbytest::LobbyPanelFixture {
protected:
    // The reset comes before the script is installed, so the manager starts without the login,
    // token or user data of an earlier test.
    void SetUp() override {
        LobbyPanelFixture::SetUp();
        FacebookManager::Reset();
        sdk_ = std::make_shared<engine::sdk::ScriptedSocialNetwork>();
        engine::sdk::Platform::SetSocial(sdk_);
        // The sink captures this fixture, so it must be removed before the fixture is destroyed.
        // The lock keeps a record logged on another thread from colliding with a read of log_.
        sink_ = engine::Log::AddSink([this](const engine::LogRecord& record) {
            engine::MutexLock lock(logMutex_);
            log_ += record.message + "\n";
        });
    }
    // Undoes SetUp from the outside in: the sink goes first because it points into this object,
    // then the hooks, the manager and the platform, and the base fixture last.
    void TearDown() override {
        engine::Log::RemoveSink(sink_);
        // The hook table is a single shared instance. Assigning an empty one keeps hooks bound by
        // one test from reaching the next.
        SocialLoginHooks::Instance() = {};
        FacebookManager::Reset();
        engine::sdk::Platform::Reset();
        LobbyPanelFixture::TearDown();
    }
    // Starts ExLogin and records every outcome it reports.
    void Login() {
        // Outcomes are appended rather than overwritten, so a callback that fires twice, or in the
        // wrong order, shows up in the comparison.
        FacebookManager::ExLogin([this](bool success) { outcomes_.push_back(success); });
    }
    // Returns at once if outcomes_ already holds an entry. A test that logs in repeatedly has to
    // clear the list first or wait for a larger size.
    bool RunUntilOutcome() {
        return RunUntil([this] { return !outcomes_.empty(); });
    }
    // Counts the holds on the empty mask instead of asking whether it is shown, so 0 means that
    // each hold taken was released.
    int Mask() const { return root_->MaskCount(MainControl::MaskType::Empty); }
    // Argument 0 of a recorded API call is the query text, listed here in call order. Argument 3
    // of the same record tells whether the query was signed.
    std::vector<std::string> Queries() const {
        std::vector<std::string> sent;
        for (const auto& call : sdk_->CallsTo("API")) sent.push_back(call.args[0]);
        return sent;
    }

    std::shared_ptr<engine::sdk::ScriptedSocialNetwork> sdk_;
    std::vector<bool> outcomes_;
    // Hands out a copy made under the lock, so the caller can search it without holding logMutex_.
    std::string Logged() {
        engine::MutexLock lock(logMutex_);
        return log_;
    }

    engine::Mutex logMutex_;
    std::string log_ GUARDED_BY(logMutex_);
    // The handle from AddSink, kept because RemoveSink needs it.
    int sink_ = 0;
};

TEST_F(FacebookManagerTest, AFirstLoginInitialisesTheSdkClearsTheUserDataAndAsksForTheDefaultPermissions) {
    // Both values are filled in beforehand so that the clearing can be seen; on fresh user data
    // the checks for empty strings would pass without it.
    FacebookManager::SetLongLivedToken("long-1");
    FacebookManager::SetEmail("a@b.example");
    Login();
    // No frame has run yet, so this and the next two checks show that ExLogin takes the mask and
    // clears the user data within the call itself.
    EXPECT_EQ(Mask(), 1);
    EXPECT_EQ(FacebookManager::UserData.LongLivedToken, "");
    EXPECT_EQ(FacebookManager::UserData.Email, "");
    ASSERT_TRUE(RunUntilOutcome());
    EXPECT_EQ(outcomes_, std::vector<bool>{true});
    EXPECT_TRUE(FacebookManager::IsLogined());
    EXPECT_TRUE(FacebookManager::IsInitialized());
    ASSERT_EQ(sdk_->CountCalls("LogInWithReadPermissions"), 1u);
    EXPECT_EQ(sdk_->CallsTo("LogInWithReadPermissions")[0].args[0], "public_profile,email,user_friends");
    EXPECT_EQ(FacebookManager::CurrentAccessToken(), sdk_->CurrentAccessToken()->TokenString);
    EXPECT_EQ(Mask(), 0);
}

TEST_F(FacebookManagerTest, ALoginTheSdkAlreadyHoldsIsConfirmedWithoutALoginDialog) {
    sdk_->startsLoggedIn = true;
    Login();  // found at initialisation
    ASSERT_TRUE(RunUntilOutcome());
    EXPECT_EQ(outcomes_, std::vector<bool>{true});
    EXPECT_EQ(Mask(), 0);

    Login();  // found at once: reported within the call
    // The first login left one true in the list. The second entry must be there before a frame has
    // run, which tells this path from the one that reports during initialisation.
    EXPECT_EQ(outcomes_, (std::vector<bool>{true, true}));
    EXPECT_EQ(Mask(), 0);
    // A few more frames give a second report of the same login time to arrive; the size must stay
    // at 2.
    engine::Engine::RunFrames(5);
    EXPECT_EQ(outcomes_.size(), 2u);
    EXPECT_EQ(sdk_->CountCalls("LogInWithReadPermissions"), 0u);
}

TEST_F(FacebookManagerTest, AFailedOrCancelledLoginReportsFalseOnceAndHidesTheMask) {
    const DialogOutcome failures[] = {DialogOutcome::Cancelled(), DialogOutcome::Failure("network down")};
    for (const DialogOutcome& failure : failures) {
        SCOPED_TRACE(failure.error);
        // Without this the outcome of the previous round would satisfy RunUntilOutcome at once,
        // and the second failure would go unobserved.
        outcomes_.clear();
        sdk_->loginOutcomes.Push(failure);
        Login();
        ASSERT_TRUE(RunUntilOutcome());
        // Frames beyond the first outcome expose a callback that reports the same failure twice.
        engine::Engine::RunFrames(3);
        EXPECT_EQ(outcomes_, std::vector<bool>{false});
        EXPECT_FALSE(FacebookManager::IsLogined());
        EXPECT_EQ(Mask(), 0);
    }
    // The log is not cleared between rounds, so one look after the loop finds the messages of both
    // the cancelled and the failed login.
    EXPECT_NE(Logged().find("Login cancelled by Player"), std::string::npos);
    EXPECT_NE(Logged().find("Error Response:\nnetwork down"), std::string::npos);
}

TEST_F(FacebookManagerTest, TwoLoginsUnderWayReportBothToTheLaterCallerAndTheRepeatedCompletionAsFalse) {
    // Initialising first and letting two frames pass puts both logins below on the same path, with
    // neither waiting for the SDK to start.
    FacebookManager::Init({});
    engine::Engine::RunFrames(2);
    std::vector<bool> first;
    FacebookManager::ExLogin([&](bool success) { first.push_back(success); });
    Login();
    ASSERT_TRUE(RunUntil([this] { return outcomes_.size() == 2; }));
    // The later ExLogin takes over the reporting. The first completion gives it true, the repeated
    // one gives it false and leaves the manager logged out, while the mask still returns to 0.
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(outcomes_, (std::vector<bool>{true, false}));
    EXPECT_FALSE(FacebookManager::IsLogined());
    EXPECT_EQ(Mask(), 0);
}

TEST_F(FacebookManagerTest, AQueryIsSignedWithTheLongLivedTokenOnlyWithoutALoginAndNeverInItsAddress) {
    FacebookManager::Init({});
    engine::Engine::RunFrames(2);
    FacebookManager::API("me?fields=email,name", HttpMethod::GET, {});  // no token held
    FacebookManager::SetLongLivedToken("long-7f");
    std::optional<engine::sdk::SocialResult> signedAnswer;
    FacebookManager::API("me?fields=email,name", HttpMethod::GET,
                         [&](const engine::sdk::SocialResult& r) { signedAnswer = r; });
    // The answer arrives in a later frame, and the optional stays empty until then.
    ASSERT_TRUE(RunUntil([&] { return signedAnswer.has_value(); }));
    EXPECT_TRUE(signedAnswer->ResultDictionary().contains("id"));  // the token signs the query for the graph
    Login();
    ASSERT_TRUE(RunUntilOutcome());
    FacebookManager::API("/me/picture?type=large", HttpMethod::GET, {});  // logged in: the SDK's own token

    // Logging out clears the token: the next query goes unsigned and the graph refuses it.
    FacebookManager::Logout();
    EXPECT_EQ(FacebookManager::UserData.LongLivedToken, "");
    std::optional<engine::sdk::SocialResult> answer;
    FacebookManager::API("me?fields=email,name", HttpMethod::GET,
                         [&](const engine::sdk::SocialResult& r) { answer = r; });
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(answer->Error.has_value());

    // The query texts are compared exactly, so a token appended to one of them would fail here.
    EXPECT_EQ(Queries(), (std::vector<std::string>{"me?fields=email,name", "me?fields=email,name",
                                                   "/me/picture?type=large", "me?fields=email,name"}));
    std::vector<std::string> signs;
    for (const auto& call : sdk_->CallsTo("API")) signs.push_back(call.args[3]);
    // In call order: no token held, so unsigned; token held without a login, so signed; logged in,
    // so unsigned; logged out with the token cleared, so unsigned.
    EXPECT_EQ(signs, (std::vector<std::string>{"", "signed", "", ""}));
    EXPECT_NE(Logged().find("FacebookManager.API query:me?fields=email,name"), std::string::npos);
    // Queries are written to the log, as the line above shows, so the token must not travel along
    // with them.
    EXPECT_EQ(Logged().find("long-7f"), std::string::npos);
}

TEST_F(FacebookManagerTest, TheAppRootUpgradesASocialPlayersTokenWhichTheManagerKeepsAndNeverLogs) {
    Route("/LoginService/UpdateFBToken", R"({"retstatus": {"statuscode": 1000}, "fbtoken": "long-9c"})");
    StartServer();
    // The flow below starts at the app root, not at the manager. Binding the hooks lets the root
    // reach the manager, and TearDown clears them again.
    FacebookManager::BindHooks();
    auto login = std::make_shared<Common::Data::LoginData>();
    login->LoginPlatform = LoginPlatform::Facebook;
    GameDatasManager::Register(login);
    int called = 0;
    root_->GetFacebookLongToken([&] { ++called; });
    // Waits for two results, the callback and the profile picture, because the callback count
    // alone does not show that the picture has arrived.
    ASSERT_TRUE(RunUntil([&] { return called == 1 && user_->FbProfilePic(); }));
    // The body carries the SDK's current token, and the long-lived one from the reply is what the
    // manager keeps.
    EXPECT_EQ(Bodies(), std::vector<std::string>{"/LoginService/UpdateFBToken {\"fbtoken\":\"" +
                                                 sdk_->CurrentAccessToken()->TokenString + "\"}"});
    EXPECT_EQ(FacebookManager::UserData.LongLivedToken, "long-9c");
    EXPECT_EQ(Queries(), std::vector<std::string>{"/me/picture?type=large"});  // signed in: no token added
    EXPECT_EQ(Mask(), 0);
    EXPECT_EQ(Logged().find("long-9c"), std::string::npos);
    EXPECT_EQ(Logged().find(sdk_->CurrentAccessToken()->TokenString), std::string::npos);
}

// The e-mail request fills the player's e-mail and name and answers once; a graph error asks for a
// login again, and a reply with neither answers false.
TEST_F(FacebookManagerTest, TheEmailRequestFillsTheUserDataAndAnswersOnceAndAnErrorAsksForALoginAgain) {
    FacebookManager::Init({});
    engine::Engine::RunFrames(2);
    const struct {
        const char* name;
        engine::sdk::SocialResult reply;
        // The reports expected from the callback, in order. An empty list means that it must not
        // run, as in the error case, where a new login is asked for instead.
        std::vector<bool> answers;
        const char* email;
        size_t logins;
    } cases[] = {
        {"both",
         {std::nullopt, R"({"id":"7","email":"ann@mail.example","name":"Ann"})"},
         {true},
         "ann@mail.example",
         0},
        {"neither", {std::nullopt, R"({"id":"7"})"}, {false}, "", 0},
        {"error", {std::string("expired"), ""}, {}, "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the address the previous case stored; otherwise "neither" would still find Ann's
        // e-mail.
        FacebookManager::UserData.Initialize();
        // The script keeps its calls across cases, so the count is taken as a difference.
        const size_t loginsBefore = sdk_->CallsTo("LogInWithReadPermissions").size();
        sdk_->ScriptGraph("me?fields=email,name", c.reply);
        std::vector<bool> answers;
        FacebookManager::AskBindEmail([&](bool ok) { answers.push_back(ok); });
        // A fixed number of frames, because the error case has no callback to wait for.
        engine::Engine::RunFrames(4);
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(FacebookManager::UserData.Email, c.email);
        EXPECT_EQ(sdk_->CallsTo("LogInWithReadPermissions").size() - loginsBefore, c.logins);
        // The error case starts a login that holds the mask; the next case should not begin while
        // it is up.
        RunUntil([&] { return Mask() == 0; });
    }
}

TEST_F(FacebookManagerTest, ATokenWithoutPermissionsRunsTheExpiredCallbackAndOneWithThemDoesNot) {
    FacebookManager::Init({});
    engine::Engine::RunFrames(2);
    // A list with a granted permission counts as valid. A null "data" and a reply without "data"
    // both count as expired.
    for (const auto& [raw, expired] : {std::pair{R"({"data":[{"permission":"email","status":"granted"}]})", false},
                                       std::pair{R"({"data":null})", true}, std::pair{R"({})", true}}) {
        SCOPED_TRACE(raw);
        sdk_->ScriptGraph("me/permissions?", {std::nullopt, raw});
        bool ran = false;
        FacebookManager::CheckToken([&] { ran = true; });
        engine::Engine::RunFrames(4);
        EXPECT_EQ(ran, expired);
    }
}

// The picture cache keeps the newest 25 ids by when they were first added; a known id keeps its
// place with its new picture.
// A user's picture comes from the cache at once, else from the picture host, which fills the cache;
// a download that fails hands the callback no texture, and nothing is cached.
TEST_F(FacebookManagerTest, AUsersPictureComesFromTheCacheOrIsDownloadedOnceAndCached) {
    const std::vector<uint8_t> png = engine::PngWriter::Encode(2, 3, std::vector<engine::Color>(6));
    std::string asked;
    // The handler runs on a server thread, so asked is written and read under mutex_.
    server_.Get("/u7/picture", [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        asked = req.get_param_value("height") + "x" + req.get_param_value("width");
        res.set_content(std::string(png.begin(), png.end()), "image/png");
    });
    StartServer();
    // Sends picture requests to the test server. The setting outlives the fixture, so the override
    // is taken back at the end of the test.
    engine::Settings::SetOverride("lobby", "SocialPictureHost", nlohmann::json(Config::LobbyServerPath()));
    auto* image = engine::GameObject::Create("Picture")->AddComponent<engine::RawImage>();
    struct Answer {
        std::string fbid;
        std::shared_ptr<engine::Texture2D> texture;
    };
    std::vector<Answer> answers;
    const auto ask = [&](const std::string& fbid) {
        FacebookManager::GetUserPicture(fbid, image, 80, 60,
                                        [&](const std::string& id, engine::RawImage* shown, auto texture) {
                                            EXPECT_EQ(shown, image);
                                            answers.push_back({id, std::move(texture)});
                                        });
    };
    ask("u7");
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(image->enabled());  // hidden while it downloads
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 1; }));
    ASSERT_TRUE(answers[0].texture);
    EXPECT_EQ(answers[0].texture->width(), 2);
    {
        std::lock_guard lock(mutex_);
        // GetUserPicture was given 80, then 60, and the server saw 80 as the height and 60 as the
        // width.
        EXPECT_EQ(asked, "80x60");
    }
    EXPECT_EQ(Engine::Facebook::FacebookPictureCache::Instance().GetFbHeadTexture("u7"), answers[0].texture);
    ask("u7");  // cached: answered before the call returns
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].texture, answers[0].texture);
    ask("nobody");
    // The test server has no route for this id, so the download fails and the callback still runs,
    // with a null texture.
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 3; }));
    EXPECT_EQ(answers[2].texture, nullptr);
    EXPECT_EQ(Engine::Facebook::FacebookPictureCache::Instance().GetFbHeadTexture("nobody"), nullptr);
    engine::Settings::SetOverride("lobby", "SocialPictureHost", std::nullopt);
}

TEST(FacebookPictureCacheTest, TheTwentySixthIdEvictsTheFirstAddedAndAKnownIdIsReplacedInPlace) {
    auto& cache = Engine::Facebook::FacebookPictureCache::Instance();
    std::vector<std::shared_ptr<engine::Texture2D>> pictures;
    // The cache is shared and may hold pictures from an earlier test. Twenty-six adds push those
    // out too: fb25 makes fb0 the oldest one too many, leaving fb1 to fb25.
    for (int i = 0; i < 26; ++i) {
        pictures.push_back(std::make_shared<engine::Texture2D>());
        cache.AddSmallPic("fb" + std::to_string(i), pictures.back());
    }
    EXPECT_EQ(cache.pictures().size(), Engine::Facebook::FacebookPictureCache::CACHE_PIC_MAX);
    EXPECT_EQ(cache.GetFbHeadTexture("fb0"), nullptr);
    EXPECT_EQ(cache.GetFbHeadTexture("fb1"), pictures[1]);
    auto newer = std::make_shared<engine::Texture2D>();
    cache.AddSmallPic("fb1", newer);
    EXPECT_EQ(cache.GetFbHeadTexture("fb1"), newer);
    EXPECT_EQ(cache.pictures().front().ID, "fb1");  // still the oldest: the next to go
    EXPECT_EQ(cache.pictures().size(), Engine::Facebook::FacebookPictureCache::CACHE_PIC_MAX);
}

}  // namespace
