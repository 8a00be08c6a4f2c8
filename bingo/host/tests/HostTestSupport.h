#pragma once

#include "app/BingoGameTempManager.h"
#include "app/LobbyGameUpdate.h"
#include "bingo/host/BingoDummyServer.h"
#include "bingo/host/BingoFixtureGame.h"
#include "bingo/host/BingoGameServers.h"
#include "bingo/host/tests/TitleModel.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/tests/TestFolders.h"

#include <functional>
#include <memory>
#include <vector>

namespace hosttest {

using BingoProtocol::GameType;

struct Credit {
    int64_t value;
    int frame;
};

// A host on a free port with the fixture game standing in for Quenmoor, on the manual clock.
class HostFixture : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The host writes the lobby's play record into the preferences.
        ASSERT_TRUE(engine::PlayerPrefs::Open(engine::testing::FreshFolder("bingohost") / "prefs.sqlite"));
        BingoGameServers::Register(GameType::Quenmoor, [](const GameServerParams& params) {
            return std::make_unique<Tormelis::BingoFixtureGame>(params);
        });
        BingoDummyServer::SetListenPort(0);
        host = BingoDummyServer::instance();
        ASSERT_TRUE(BingoDummyServer::withServer([](const KorvaneServer* server) { return server != nullptr; }));
        port = BingoDummyServer::BoundPort();
    }
    void TearDown() override {
        model.reset();
        if (host) {
            host->DisConnect();
            engine::Object::DestroyImmediate(host->gameObject());
        }
        // The lobby's hook names a record file; the next test's host starts without one.
        BingoDummyServer::SetRecoverRecordFile({});
        BingoGameServers::Unregister(GameType::Quenmoor);
        BingoGameTempManager::Instance()->Clear();
        engine::PlayerPrefs::Close();
        EngineFixture::TearDown();
    }

    void OpenGame(int64_t credit) {
        host->SetGame(
            GameType::Quenmoor, 1, credit, 0, 1000,
            [this](int64_t v) {
                credits.push_back({v, frames});
            },
            [this](int64_t v) { rewards.push_back(v); }, [this](int64_t v) { exp.push_back(v); });
    }

    // One frame: the engine (the host's drain) and the model's step.
    void Frame() {
        ++frames;
        engine::Engine::Tick();
        if (model) model->Update();
    }
    // Frames until the condition holds; false after the bound.
    bool FramesUntil(const std::function<bool()>& condition) {
        return enginetest::PumpUntilReply(condition, [this] { Frame(); });
    }
    // Connects a model and completes the login exchange up to the init packet.
    void ConnectAndLogin() {
        model = std::make_unique<TitleModel>(port);
        ASSERT_TRUE(model->bIsServerInital());
        ASSERT_TRUE(FramesUntil([&] { return model->Last(18) != nullptr; }));
    }

    BingoDummyServer* host = nullptr;
    uint16_t port = 0;
    std::unique_ptr<TitleModel> model;
    std::vector<Credit> credits;
    std::vector<int64_t> rewards, exp;
    int frames = 0;
};

}  // namespace hosttest
