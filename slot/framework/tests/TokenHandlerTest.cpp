/*
 * Runs the token handlers against a scripted local HTTP server and checks which requests they
 * send, what they store and where the token ends up. DevServer answers and records requests on its
 * own side, while the fixture pumps the client from an engine frame hook, so tests advance frames
 * with RunUntil instead of sleeping. A test scripts a path and sets the handler's address before
 * it asks for a token. The account a handler stores in the encrypted prefs decides whether the
 * next request creates an account or only logs in.
 */
#include "app/bridge/GameBridge.h"
#include "core/Injector.h"
#include "engine/http/HttpPump.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tests/TestFolders.h"
#include "engine/tests/support/FixtureServer.h"
#include "slot/framework/bases/MonoListener.h"
#include "slot/framework/store/EncryptedPrefs.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/framework/token/CGTokenHandler.h"
#include "slot/framework/token/DummyCGTokenHandler.h"
#include "slot/framework/token/QORTokenHandler.h"

#include <httplib.h>

#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace {

using Korvane::Slot::CGTokenHandler;
using Korvane::Slot::DummyCGTokenHandler;
using Korvane::Slot::EncryptedPrefs;
using Korvane::Slot::QORTokenHandler;

// Some expected request bodies below spell the password and the first token out as literals, so a
// change here has to be made there too. The two tokens differ so that a renewal can be told from
// the first login.
constexpr const char* kPassword = "pw-Secret-77";
constexpr const char* kToken = "jwt-Secret-1";
constexpr const char* kRenewed = "jwt-Secret-2";

// The development back ends: each path answers its scripted bodies in turn (the last one again
// when the script runs out); requests and their Authorization headers are recorded.
class DevServer {
public:
    DevServer() {
        // The pattern takes a POST to whatever path. The handler runs on the server's threads, so
        // it shares the scripts and the call list with the test only under the mutex.
        server_.Post(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            // A request without an Authorization header leaves that place empty, which gives two
            // blanks in a row between path and body.
            calls_.push_back(req.path + " " + req.get_header_value("Authorization") + " " + req.body);
            // An unscripted path gets an empty script here and so answers with an empty body.
            std::deque<std::string>& script = scripts_[req.path];
            const std::string body = script.empty() ? "" : script.front();
            if (script.size() > 1) script.pop_front();
            // "500" is a marker for a failed request, not a body to send.
            if (body == "500")
                res.status = 500;
            else
                res.set_content(body, "application/json");
        });
        // The route is registered before the server starts; scripts may still change afterwards
        // because they are locked.
        port_ = testsupport::StartServer(server_, thread_);
    }
    // The server stops in the destructor's body, before the members its handler uses are
    // destroyed.
    ~DevServer() { testsupport::StopServer(server_, thread_); }

    // Replaces whatever is left of the path's script, so a test can change the answer halfway.
    void Script(const std::string& path, std::initializer_list<std::string> bodies) {
        std::lock_guard lock(mutex_);
        scripts_[path] = bodies;
    }
    // Returns a copy made under the lock, so the caller can walk it while further requests are
    // recorded.
    std::vector<std::string> Calls() {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    std::string Address(const std::string& path = "/") const { return testsupport::LoopbackUrl(port_, path); }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::map<std::string, std::deque<std::string>> scripts_;
    std::vector<std::string> calls_;
};

// The message goes in unescaped, so it must hold no quote or backslash. Status(1000, "OK") gives
// {"statuscode":1000,"statusMsg":"OK"}.
std::string Status(int code, const std::string& message) {
    return R"({"statuscode":)" + std::to_string(code) + R"(,"statusMsg":")" + message + R"("})";
}

class TokenHandlerTest : public slottest::SlotSceneFixture {
protected:
    void SetUp() override {
        SlotSceneFixture::SetUp();
        // A fresh folder keeps an account stored by another test from turning a creation into a
        // login.
        ASSERT_TRUE(engine::PlayerPrefs::Open(engine::testing::FreshFolder("slottoken") / "prefs.sqlite"));
        // Waiting on the pump in each frame gives the local server time to answer within the frame
        // limit of RunUntil.
        httpHook =
            engine::Engine::AddFrameHook(engine::FramePhase::Input, [] { engine::HttpPump::Instance().Wait(2); });
        scene->AddComponent<Korvane::MonoListener>();
        // Getter and setter share one string, so a refresh sends the very token that the login
        // delivered.
        GameBridge::Instance()->RegisterJWT([this] { return jwt; }, [this](const std::string& t) { jwt = t; });
    }
    void TearDown() override {
        engine::Engine::RemoveFrameHook(httpHook);
        SlotSceneFixture::TearDown();
        engine::PlayerPrefs::Close();
    }
    // Injects before Setup, then leaves addresses and intervals for the test to set before the
    // first request.
    template <class T>
    std::shared_ptr<T> Make() {
        auto handler = std::make_shared<T>();
        Injector::Inject(handler.get());
        handler->Setup();
        return handler;
    }
    // False means that the frames ran out, so a reply that never comes fails the test instead of
    // hanging it.
    bool RunUntil(const std::function<bool()>& done, int frames = 100) {
        return engine::Engine::RunUntil(done, engine::RunLimit::Frames(frames));
    }
    // Matches only at the start of a record, and the added blank keeps a path from counting longer
    // paths that begin with it.
    size_t CallsTo(const std::string& path) {
        size_t n = 0;
        for (const std::string& call : server.Calls()) n += call.rfind(path + " ", 0) == 0;
        return n;
    }
    // Also looks for the quoted field names, so a reply or request logged raw is caught whatever
    // value it carries.
    void ExpectNoSecretLogged() {
        for (const engine::LogRecord& record : log.Records())
            for (const char* secret : {kPassword, kToken, kRenewed, "\"password\"", "\"jwt\""})
                EXPECT_EQ(record.message.find(secret), std::string::npos) << record.message;
    }

    DevServer server;
    int32_t httpHook = 0;
    std::string jwt;
};

TEST_F(TokenHandlerTest, TheFirstRunCreatesAndStoresAnAccountTheNextLogsInWithItAndTheTokenIsRenewed) {
    server.Script("/LoginService/CreateAccount", {R"({"retstatus":)" + Status(1000, "SUCCESS") +
                                                  R"(,"account":"dev7","password":")" + kPassword + R"("})"});
    server.Script("/LoginService/Login",
                  {R"({"retstatus":)" + Status(1000, "SUCCESS") + R"(,"jwt":")" + kToken + R"("})"});
    server.Script("/jwtService/Refresh", {R"({"retstatus":)" + Status(1000, "OK") + R"(,"jwt":")" + kRenewed + R"("})",
                                          R"({"retstatus":)" + Status(1301, "expired") + R"(})"});
    auto first = Make<CGTokenHandler>();
    first->hostUrl = server.Address();
    // A short interval makes the refresh fall due within the frames that RunUntil allows.
    first->refreshTokenInterval = 1;
    bool called = false;
    first->GenerateToken([&](const std::string&) { called = true; });
    ASSERT_TRUE(RunUntil([&] { return jwt == kToken; }));
    EXPECT_FALSE(called) << "the token goes to the bridge";
    EXPECT_EQ(EncryptedPrefs::GetString("UserAccount"), "dev7");
    EXPECT_EQ(EncryptedPrefs::GetString("UserPassword"), kPassword);
    // Reads the same key past the decryption, where a plainly stored password would be visible.
    EXPECT_EQ(engine::PlayerPrefs::GetString("UserPassword").find(kPassword), std::string::npos) << "enciphered";
    const std::vector<std::string> calls = server.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0],
              "/LoginService/CreateAccount  "
              R"({"platform":0,"accountType":0,"fbToken":"","ssid":"2522","imeiCode":"MRGBDE"})");
    // Login follows creation with the account and password just received.
    EXPECT_NE(calls[1].find(R"("account":"dev7","password":"pw-Secret-77","version":"1.1.7")"), std::string::npos);

    // Renewed with the current token; the refused refresh stops the routine.
    ASSERT_TRUE(RunUntil([&] { return jwt == kRenewed; }));
    // The header holds the bare token, with no scheme word before it.
    EXPECT_EQ(server.Calls().back(), std::string("/jwtService/Refresh ") + kToken + R"( {"account":"dev7"})");
    ASSERT_TRUE(RunUntil([&] { return log.Contains("Refresh JET Error : expired", engine::LogLevel::Error); }));
    // The server would repeat its last reply if asked, so only the call count after these extra
    // frames shows that the refreshing has ended. The refusal also leaves the current token in
    // place.
    engine::Engine::RunFrames(40);
    EXPECT_EQ(CallsTo("/jwtService/Refresh"), 2u);
    EXPECT_EQ(jwt, kRenewed);

    // A second run uses the stored account.
    first.reset();
    // With the first handler gone and the token cleared, only the second handler's login can
    // supply one. The prefs stay open, so the account survives.
    jwt.clear();
    auto second = Make<CGTokenHandler>();
    second->hostUrl = server.Address();
    second->GenerateToken({});
    ASSERT_TRUE(RunUntil([&] { return jwt == kToken; }));
    EXPECT_EQ(CallsTo("/LoginService/CreateAccount"), 1u);
    EXPECT_EQ(CallsTo("/LoginService/Login"), 2u);
    EXPECT_TRUE(log.Contains("Use exist Account : dev7"));
    // Shows that requests are logged with parts held back, so the check below does not pass merely
    // because nothing was logged.
    EXPECT_TRUE(log.Contains("Send<"));
    EXPECT_TRUE(log.Contains("withheld"));
    ExpectNoSecretLogged();
}

TEST_F(TokenHandlerTest, ARefusedMalformedOrFailedReplyIsLoggedAndGoesNoFurther) {
    struct Case {
        std::string reply;
        const char* logged;
    };
    // The array is valid JSON but no object, so it tests the shape of the reply and not just its
    // syntax.
    for (const Case& c : {Case{R"({"retstatus":)" + Status(1105, "Busy") + "}", "Member Login fail : Busy"},
                          Case{"<html>gateway</html>", "unreadable reply"}, Case{R"([1,2])", "unreadable reply"},
                          Case{"500", "Status Code : 500"}}) {
        // Two cases expect the same text; without clearing, the later one would pass on the
        // earlier one's record.
        log.Clear();
        server.Script("/LoginService/CreateAccount", {c.reply});
        auto handler = Make<CGTokenHandler>();
        handler->hostUrl = server.Address();
        // Calls add up over the cases, so each is measured from its own start.
        const size_t before = server.Calls().size();
        handler->GenerateToken({});
        ASSERT_TRUE(RunUntil([&] { return log.Contains(c.logged, engine::LogLevel::Warning); })) << c.reply;
        // Gives a resend or a login the chance to show up before the calls are counted.
        engine::Engine::RunFrames(5);
        EXPECT_EQ(server.Calls().size(), before + 1) << c.reply << ": not resent, no login";
        EXPECT_TRUE(jwt.empty());
        EXPECT_EQ(EncryptedPrefs::GetString("UserAccount"), "") << "nothing stored";
    }
}

TEST_F(TokenHandlerTest, TheServiceTokenHandlerCreatesLogsInAndHandsTheTokenToTheCaller) {
    server.Script("/qor/create", {R"({"account":"q1","password":")" + std::string(kPassword) + R"(","retStatus":)" +
                                  Status(0, "Success") + "}"});
    // This reply has no retStatus at all and still counts as a success.
    server.Script("/qor/login", {R"({"qorToken":")" + std::string(kToken) + R"(","validTime":"60"})"});
    auto handler = Make<QORTokenHandler>();
    handler->createAccountUrl = server.Address("/qor/create");
    handler->loginUrl = server.Address("/qor/login");
    // A list rather than one string, so that a token delivered twice would be noticed.
    std::vector<std::string> tokens;
    handler->GenerateToken([&](const std::string& token) { tokens.push_back(token); });
    ASSERT_TRUE(RunUntil([&] { return !tokens.empty(); }));
    EXPECT_EQ(tokens, (std::vector<std::string>{kToken}));
    EXPECT_TRUE(log.Contains("Create new account"));
    EXPECT_EQ(EncryptedPrefs::GetString("UserAccount"), "q1");
    const std::string login = server.Calls().back();
    EXPECT_NE(login.find(R"("account":"q1","password":"pw-Secret-77","tokenType":null,"fbInfo":null,"deviceInfo":{)"),
              std::string::npos)
        << login;

    handler->GenerateToken([&](const std::string& token) { tokens.push_back(token); });
    ASSERT_TRUE(RunUntil([&] { return tokens.size() == 2; }));
    // Three calls in all: create and login for the first request, login alone for the second.
    EXPECT_EQ(server.Calls().size(), 3u) << "the stored account logs in without creating another";

    // A server that no longer knows the stored account refuses it: the log says so, no token comes.
    server.Script("/qor/login", {R"({"retStatus":)" + Status(1701, "account or password does not match") + "}"});
    handler->GenerateToken([&](const std::string& token) { tokens.push_back(token); });
    ASSERT_TRUE(RunUntil([&] {
        return log.Contains("Member Login fail : account or password does not match", engine::LogLevel::Error);
    }));
    // A refusal does not call the callback, not even with an empty token.
    EXPECT_EQ(tokens.size(), 2u);
    ExpectNoSecretLogged();
}

TEST_F(TokenHandlerTest, TheFixedTokenComesAtOnceAndAFrontLoginIsRenewedUntilRefused) {
    auto handler = Make<DummyCGTokenHandler>();
    std::string fixed;
    handler->GenerateToken([&](const std::string& token) { fixed = token; });
    // No frame has run yet, so the callback must have been called inside GenerateToken.
    EXPECT_EQ(fixed.size(), 40u) << "the development token of the settings";
    EXPECT_EQ(fixed.find_first_not_of("0123456789abcdef"), std::string::npos);

    server.Script("/FrontLoginService/LoginRequest", {R"({"memberId":"m9","qorToken":")" + std::string(kToken) +
                                                      R"(","retStatus":)" + Status(10000, "") + "}"});
    server.Script("/FrontLoginService/RefreshToken", {R"({"memberId":"m9","qorToken":")" + std::string(kRenewed) +
                                                          R"(","retStatus":)" + Status(10000, "") + "}",
                                                      R"({"retStatus":)" + Status(4001, "gone") + "}"});
    handler->hostUrl = server.Address();
    handler->refreshTokenInterval = 1;
    std::vector<std::string> received;
    handler->receiveTokenCallback = [&](const std::string& token) { received.push_back(token); };
    handler->RequestToken("device-42");
    // This error comes last in the chain of login, successful refresh and refused refresh, so
    // waiting for it covers all three.
    ASSERT_TRUE(RunUntil([&] { return log.Contains("Refresh Token Error : gone", engine::LogLevel::Error); }));
    engine::Engine::RunFrames(40);
    EXPECT_EQ(received, (std::vector<std::string>{kToken, kRenewed}));
    EXPECT_EQ(CallsTo("/FrontLoginService/RefreshToken"), 2u);
    // The fixed token needed no request, so the front login is call 0 and the first refresh call
    // 1.
    EXPECT_NE(server.Calls()[0].find(R"("action":"Quick","deviceInfo":{)"), std::string::npos);
    EXPECT_NE(server.Calls()[0].find(R"("device_id":"device-42")"), std::string::npos);
    // Here the token to renew travels in the body, along with the member id.
    EXPECT_NE(server.Calls()[1].find(R"({"memberId":"m9","qorToken":"jwt-Secret-1"})"), std::string::npos);
    ExpectNoSecretLogged();
}

}  // namespace
