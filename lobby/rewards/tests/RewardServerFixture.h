#pragma once

#include "app/lobby/LobbyStageHooks.h"
#include "app/tests/LobbyPanelTestSupport.h"
#include "core/timer/TimerEx.h"
#include "data/models/GameModuleManager.h"
#include "engine/runtime/BuildPaths.h"
#include "lobby/rewards/RewardModules.h"
#include "tools/devserver/DevServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace rewardtest {

// The lobby panels and modules against the devserver over real HTTP, on its pinned clock, for a
// guest signed in as the app signs in.
class RewardServerFixture : public lobbytest::LobbyPanelFixture {
protected:
    using Json = nlohmann::ordered_json;
    static constexpr int64_t kPinned = 1'800'000'000;

    void SetUp() override {
        LobbyPanelFixture::SetUp();
        RewardModules::BindHooks();
        PanelManager::Instance().ExInitialize();
        GameModuleManager::ExInitialize();
        devserver::DevServer::Options options{engine::BuildPaths::Content(),
                                              engine::BuildPaths::Bundles(),
                                              0,
                                              engine::testing::FreshFolder("rewards-devserver") / "players.sqlite",
                                              {}};
        options.slotSeed = 11;
        options.keptRequests = 4096;
        options.developer = true;  // the clock and provoked statuses
        server_ = std::make_unique<devserver::DevServer>(options);
        port_ = server_->Start();
        ASSERT_GT(port_, 0);
        server_->Lobby().PinClock(kPinned);
        TimerEx::SetServerTime(static_cast<double>(kPinned));
        ServiceSetting setting;
        setting.serverpath.pro = server_->BaseUrl();
        Config::LobbyInitSetting = setting;
        SignIn({{"platform", 1}, {"accountType", 0}, {"imeiCode", "reward-device"}});
    }
    void TearDown() override {
        GameModuleManager::Reset();
        // The next fixture's app root makes no modules that would ask a server.
        GameModuleManager::SetExTypes<>();
        LobbyStageHooks::Instance() = {};
        LobbyPanelFixture::TearDown();
        server_.reset();
    }

    void SignIn(const Json& create) {
        const Json created = Call("LoginService/CreateAccount", create);
        const Json login = Call("LoginService/Login", {{"platform", 1},
                                                       {"account", created.value("account", "")},
                                                       {"password", created.value("password", "")},
                                                       {"version", "1.1.10"}});
        token_ = login.value("jwt", "");
        ssid_ = login.value("ssid", int64_t{0});
        ASSERT_FALSE(token_.empty()) << login.dump();
        Pellarine::Lobby::WebService::hooks().getJWT = [this] { return token_; };
        user_->Credit = ServerCredit();
        user_->SetLevel(1);
    }
    // A lobby method posted beside the app, as a test's own look at the server.
    Json Call(const std::string& method, const Json& body) {
        httplib::Client client("127.0.0.1", port_);
        httplib::Headers headers;
        if (!token_.empty()) headers.emplace("Authorization", token_);
        const auto reply = client.Post("/" + method, headers, body.dump(), "application/json");
        return reply ? Json::parse(reply->body, nullptr, false) : Json();
    }
    int64_t ServerCredit() {
        return Call("LoginService/GetAccountInfo", Json::object())["userMoney"][0][1].get<int64_t>();
    }
    // Rounds of a game as its service reports them after their credit moves.
    void Played(const std::string& game, int64_t bet, int times = 1) {
        server_->Lobby().WithPlayer(token_,
                                    [&](devserver::PlayerStore& store, const devserver::PlayerAccount& account) {
                                        for (int i = 0; i < times; ++i)
                                            server_->Lobby().NotePlay(store, {account.ssid, game, bet, 0});
                                    });
    }
    // Runs frames until `done` holds, bounded by frames: game time passes by the frame, the same on
    // a loaded machine, while each frame waits on the real exchanges in flight (the fixture's hook).
    static bool Until(const std::function<bool()>& done, int frames = 4000) {
        return engine::Engine::RunUntil(done, engine::RunLimit::Frames(frames));
    }
    // Runs a routine to its end.
    static bool Run(engine::Coroutine routine) {
        auto handle = CoroutineV2::StartCoroutine(std::move(routine));
        return Until([&] { return !handle.IsRunning(); });
    }
    // Opens a panel as the lobby does and runs until it is up or refused.
    template <class T>
    T* Open(PanelType type) {
        CoroutineV2::StartCoroutine(PanelManager::Instance().AddObject(type, canvasObject, PopType::None, {}));
        auto* entry = PanelManager::Instance().Entry(type);
        Until([&] { return entry->IsLoadDone || !entry->IsActive; });
        return dynamic_cast<T*>(entry->Panel.Get());
    }
    static bool IsOpen(PanelType type) { return PanelManager::Instance().Entry(type)->IsActive; }
    int Requests(const std::string& path) const {
        int count = 0;
        for (const std::string& request : server_->Requests()) count += request == path;
        return count;
    }

    std::unique_ptr<devserver::DevServer> server_;
    int port_ = 0;
    std::string token_;
    int64_t ssid_ = 0;
};

}  // namespace rewardtest
