/*
 * Gives tests a devserver in their own process, with a client already logged in to it. Setup is a
 * chain in which each step feeds the next: the port gives the address, the new account gives the
 * login, and the login gives the token that the credit query and the request-id session need.
 * Tests drive the client with Open() and RunRoutine(), and reach the server's side with Lobby()
 * and Sql().
 */
#pragma once

#include "app/RequestIdSession.h"
#include "app/tests/LobbyPanelTestSupport.h"
#include "data/TableManager.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/runtime/Settings.h"
#include "engine/sdk/Platform.h"
#include "engine/sdk/ScriptedSocialNetwork.h"
#include "lobby/social/FacebookManager.h"
#include "net/transport/NetManager.h"
#include "tools/devserver/DevServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace socialtest {

// The lobby panels against the devserver over real HTTP: a guest signed in on a pinned server
// clock, the client holding its token and its credit, the content's tables loaded, and the
// scripted social network in place of the platform's.
class SocialServerFixture : public lobbytest::LobbyPanelFixture {
protected:
    // The server sees the same moment in every run, so results that depend on its time do not
    // change with the day.
    static constexpr int64_t kPinnedClock = 1'800'000'000;

    void SetUp() override {
        LobbyPanelFixture::SetUp();
        Engine::Facebook::FacebookManager::Reset();
        sdk_ = std::make_shared<engine::sdk::ScriptedSocialNetwork>();
        engine::sdk::Platform::SetSocial(sdk_);
        // A fresh folder means an empty player store, with no accounts from earlier tests.
        dbFile_ = engine::testing::FreshFolder("social-server") / "players.sqlite";
        devserver::DevServer::Options serverOptions{
            engine::Settings::ContentDir(), engine::BuildPaths::Bundles(), 0, dbFile_, {}};
        serverOptions.keptRequests = 4096;
        server_ = std::make_unique<devserver::DevServer>(serverOptions);
        // Pinned before the server starts, so no request is handled on the real clock.
        server_->Lobby().PinClock(kPinnedClock);
        port_ = server_->Start();
        ASSERT_GT(port_, 0);
        ServiceSetting setting;
        // The address is known only after Start(), and this setting is where the client is told of
        // it.
        setting.serverpath.pro = server_->BaseUrl();
        Config::LobbyInitSetting = setting;

        // The token is still empty, so this call and the login go out without an Authorization
        // header; later calls carry it.
        const nlohmann::json created =
            Lobby("LoginService/CreateAccount", {{"platform", 1}, {"accountType", 0}, {"imeiCode", "device-1"}});
        ssid_ = created.value("ssid", int64_t{0});
        const nlohmann::json login = Lobby("LoginService/Login", {{"platform", 1},
                                                                  {"account", created.value("account", "")},
                                                                  {"password", created.value("password", "")},
                                                                  {"version", "1.1.10"}});
        jwt_ = login.value("jwt", "");
        ASSERT_FALSE(jwt_.empty());
        user_->SetJWT(jwt_);
        // The hook reads the member at each call, so a token that a test replaces is used from the
        // next request on.
        Pellarine::Lobby::WebService::hooks().getJWT = [this] { return jwt_; };
        // The client starts with the credit the server holds, so a later difference comes from the
        // test itself.
        user_->Credit = ServerCredit();
        // The quests, the binding and the invitation reward go through the request-id gateway.
        Engine::Net::NetManager::Reset();
        ASSERT_TRUE(RunRoutine(RequestIdSession::Open(server_->BaseUrl(), jwt_, LoginPlatform::Guest)));
        ASSERT_TRUE(Engine::Net::NetManager::IsConnectToServer());
        for (const char* table : {"table_activity_reward/activity_reward.json", "table_avatar/avatar.json"})
            TableManager::AddTable(ContentText(std::string("bundles/") + table), false);
    }
    void TearDown() override {
        Engine::Net::NetManager::Reset();
        LobbyPanelFixture::TearDown();
        // TearDown also runs when SetUp stopped at a failed assertion, so the server may not
        // exist. The client's connection is reset before the server stops.
        if (server_) server_->Stop();
        server_.reset();
        Engine::Facebook::FacebookManager::Reset();
        engine::sdk::Platform::Reset();
    }

    static std::string ContentText(const std::string& relative) {
        std::ifstream in(std::filesystem::path(engine::Settings::ContentDir()) / relative, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // A lobby method posted as the signed-in player, its reply as JSON (null when none came).
    nlohmann::json Lobby(const std::string& method, const nlohmann::json& body) {
        // The post blocks until a reply comes or the client gives up, and no engine frames run in
        // the meantime.
        httplib::Client client("127.0.0.1", port_);
        httplib::Headers headers;
        if (!jwt_.empty()) headers.emplace("Authorization", jwt_);
        const auto reply = client.Post("/" + method, headers, body.dump(), "application/json");
        // With exceptions turned off, a body that is not JSON gives a discarded value, which
        // Status() reads as 0 because it is not an object.
        return reply ? nlohmann::json::parse(reply->body, nullptr, false) : nlohmann::json();
    }
    static int32_t Status(const nlohmann::json& reply) {
        // A reply that is an object must hold "retstatus", because indexing a const JSON object
        // needs the key to exist.
        return reply.is_object() ? reply["retstatus"].value("statuscode", 0) : 0;
    }
    int64_t ServerCredit() {
        // The credit is the second number of the first userMoney entry: [[1, 5000]] gives 5000.
        return Lobby("LoginService/GetAccountInfo", nlohmann::json::object())["userMoney"][0][1].get<int64_t>();
    }
    // Runs SQL on the player store beside the server, as an operator would.
    void Sql(const std::string& statement) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dbFile_.c_str(), &db), SQLITE_OK);
        // This is a second connection to a file the server also uses, so a lock is waited out for
        // up to 5 seconds before the statement fails.
        sqlite3_busy_timeout(db, 5000);
        EXPECT_EQ(sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << statement;
        sqlite3_close(db);
    }
    // Runs a lobby routine of the client to its end.
    static bool RunRoutine(engine::Coroutine routine) {
        bool done = false;
        // The lambda captures nothing and takes what it needs as parameters, because these live in
        // the coroutine's frame. Captures would sit in the temporary lambda object, which is gone
        // before the routine first resumes.
        CoroutineV2::StartCoroutine([](engine::Coroutine inner, bool& finished) -> engine::Coroutine {
            co_yield std::move(inner);
            finished = true;
        }(std::move(routine), done));
        return RunUntil([&done] { return done; });
    }
    // Opens a panel of the lobby with `args` and waits until it shows.
    PanelBase* Open(PanelType type, engine::ObjectArray args = {}) {
        PanelManager& manager = PanelManager::Instance();
        CoroutineV2::StartCoroutine(manager.AddObject(type, canvasObject, PopType::None, std::move(args)));
        // The entry can be missing at first, so it is tested before its fields are read. Null is
        // returned if the panel does not load in time.
        if (!RunUntil(
                [&] { return manager.Entry(type) && manager.Entry(type)->IsLoadDone && manager.Entry(type)->Panel; }))
            return nullptr;
        engine::Engine::RunFrames(1);
        return manager.Entry(type)->Panel.Get();
    }

    std::shared_ptr<engine::sdk::ScriptedSocialNetwork> sdk_;
    std::filesystem::path dbFile_;
    std::unique_ptr<devserver::DevServer> server_;
    int port_ = 0;
    int64_t ssid_ = 0;
    std::string jwt_;
};

}  // namespace socialtest
