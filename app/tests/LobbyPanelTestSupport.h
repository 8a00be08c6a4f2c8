/*
 * Builds a small running app for panel tests and undoes its process-wide state afterwards. A test
 * adds replies with Route, then calls StartServer, which points the app's settings at the
 * loop-back server. It drives the UI by frames through RunUntil and checks the dialog on screen or
 * the requests in Bodies. Handlers run on the server's thread and the test on its own, so the
 * recorded requests are shared under a lock.
 */
#pragma once

#include "app/CSMessage.h"
#include "app/Config.h"
#include "app/MainControl.h"
#include "app/StartupRequestHooks.h"
#include "app/SystemStringSource.h"
#include "app/lobby/LobbyPanelHooks.h"
#include "app/lobby/LobbyPanels.h"
#include "app/lobby/LobbyStageHooks.h"
#include "core/EventManager.h"
#include "core/routine/CoroutineV2.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/LobbyShellHooks.h"
#include "data/UserData.h"
#include "data/models/ResourceManager.h"
#include "engine/device/Application.h"
#include "engine/http/HttpPump.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Log.h"
#include "engine/tests/TestFolders.h"
#include "engine/tests/UiTestSupport.h"
#include "engine/tests/support/FixtureServer.h"
#include "engine/tween/Tweens.h"
#include "net/WebService.h"
#include "ui/core/MessageManager.h"
#include "ui/core/MessageNormal.h"
#include "ui/core/PanelManager.h"
#include "ui/core/ResourcePrefabs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace lobbytest {

// The app root on the "MainCanvas" with its dialog layer, the player data, the event channels,
// the panel manager over the lobby prefabs, and a loop-back lobby server for the routes a test adds.
class LobbyPanelFixture : public enginetest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Log::SetConsoleEnabled(false);
        ASSERT_TRUE(engine::PlayerPrefs::Open(engine::testing::FreshFolder("lobby-panels") / "prefs.sqlite"));
        // RunUntil counts frames, not time, so the wait on the pump in each Input phase gives a
        // loop-back reply time to arrive before the frames run out.
        engine::Engine::AddFrameHook(engine::FramePhase::Input, [] { engine::HttpPump::Instance().Wait(10); });
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // Texts become predictable without a string table: id 34 reads "S34".
        SystemStringSource::Lookup() = [](int32_t id) { return "S" + std::to_string(id); };
        CSSettingsV3::Reset();
        CSResource::ExInitialize();
        user_ = std::make_shared<Common::Data::UserData>();
        GameDatasManager::Register(user_);
        canvasObject->SetTag("MainCanvas");
        root_ = canvasObject->AddComponent<MainControl>();
        layer_ = Place("SystemMsgLayer", this->root(), {0, 0}, {800, 600})->gameObject();
        CSMessage::ExInitialize(layer_);
        MessageManager::ClearAllMessage();
        LobbyPanels::Install();  // panels load their built-in layouts
        PanelManager::Instance().ExInitialize();
    }
    void TearDown() override {
        // Dialogs, panels and tweens end here, while the scene objects they work on still exist;
        // UiFixture::TearDown comes after them.
        MessageManager::ClearAllMessage();
        PanelManager::Instance().RemoveAllPanel();
        engine::Tweens::KillAll();
        UiFixture::TearDown();
        // The route handlers capture this fixture, so the server has to stop before its members
        // are destroyed.
        testsupport::StopServer(server_, thread_);
        Pellarine::Lobby::WebService::hooks() = {};
        PanelManager::Hooks() = {};
        // Runs after the hooks are emptied, so the singleton is set up again without this test's
        // bindings.
        PanelManager::Instance().ExInitialize();
        LobbyPanelHooks::Instance() = {};
        GameDatasManager::Reset();
        LobbyShellHooks::Instance() = {};
        // A feature's hooks bound by one test would attach its bar widgets, and send their
        // requests, in the next one's lobby.
        LobbyStageHooks::Instance() = {};
        StartupRequestHooks::Instance() = {};
        SystemStringSource::Lookup() = {};
        Config::LobbyInitSetting.reset();
        CSSettingsV3::Reset();
        engine::PlayerPrefs::Close();
    }

    // Answers POSTs to `route` with `reply`; keeps each body.
    void Route(const std::string& route, std::string reply) {
        // The reply is captured by value because the handler outlives this call. A POST of {} to
        // /A/B is recorded as "/A/B {}", path first.
        server_.Post(route, [this, reply](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            bodies_.push_back(req.path + " " + req.body);
            res.set_content(reply, "application/json");
        });
    }
    // Add routes before this call: httplib reads its handler list on the server's thread without a
    // lock. The port is known only once the server runs, so the address is set last.
    void StartServer() {
        const int port = testsupport::StartServer(server_, thread_);
        ServiceSetting setting;
        setting.serverpath.pro = testsupport::LoopbackUrl(port);
        Config::LobbyInitSetting = setting;
    }
    // Returns a copy made under the lock, so a caller can walk it while further requests arrive.
    std::vector<std::string> Bodies() {
        std::lock_guard lock(mutex_);
        return bodies_;
    }

    // Null when no message is up and also when the current one is of another kind.
    static MessageNormal* Shown() { return dynamic_cast<MessageNormal*>(MessageManager::CurrentMessage()); }
    static bool RunUntil(const std::function<bool()>& done) {
        return engine::Engine::RunUntil(done, engine::RunLimit::Frames(1000));
    }
    // The shown dialog's text once one shows, else "".
    static std::string DialogText() {
        // An empty result can mean that no dialog came within 1000 frames or that its text is
        // empty.
        if (!RunUntil([] { return Shown() != nullptr; })) return {};
        return Shown()->Content->text();
    }

    std::shared_ptr<Common::Data::UserData> user_;
    MainControl* root_ = nullptr;
    engine::GameObject* layer_ = nullptr;
    httplib::Server server_;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::string> bodies_;
};

}  // namespace lobbytest
