#pragma once

#include "app/BingoGameTempManager.h"
#include "app/LobbyGameUpdate.h"
#include "bingo/base/PacketReader.h"
#include "bingo/base/REDazedurBaseManager.h"
#include "bingo/host/BingoDummyServer.h"
#include "bingo/host/BingoFixtureGame.h"
#include "bingo/host/BingoGameServers.h"
#include "bingo/net/KorvaneMessage.h"
#include "data/models/CSGameConfig.h"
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

// The lobby's server game settings that the host reads, put back as they were when it goes.
class GameSettingsScope {
public:
    using Config = Common::Data::CSGameConfig;
    GameSettingsScope()
        : rtp_(Config::GameRtp),
          values_{Config::NewBieLuckyLevel, Config::NewBieLuckyBouns, Config::LuclyWildStart, Config::LuclyWildEnd,
                  Config::NormalWildStart,  Config::NormalWildEnd,    Config::CouponMultiple} {}
    ~GameSettingsScope() {
        Config::GameRtp = rtp_;
        int32_t* fields[] = {&Config::NewBieLuckyLevel, &Config::NewBieLuckyBouns, &Config::LuclyWildStart,
                             &Config::LuclyWildEnd,     &Config::NormalWildStart,  &Config::NormalWildEnd,
                             &Config::CouponMultiple};
        for (size_t i = 0; i < std::size(fields); ++i) *fields[i] = values_[i];
    }
    GameSettingsScope(const GameSettingsScope&) = delete;
    GameSettingsScope& operator=(const GameSettingsScope&) = delete;

private:
    decltype(Config::GameRtp) rtp_;
    int32_t values_[7];
};

// A title's client model as far as the model base's contract goes: answers the login-done packet
// with command 0 and records every game packet it handles, with the frame it was handled in.
class TitleModel : public REDazedurBaseManager {
public:
    explicit TitleModel(uint16_t port) : REDazedurBaseManager(port, KeepAliveTicks::Manual) {}

    struct Handled {
        MessageDictionary packet;
        int frame;
    };
    std::vector<Handled> handled;
    int frame = 0;

    void Update() override {
        ++frame;
        REDazedurBaseManager::Update();
        ProcessOneGamePacket();
    }
    void ServerPacketIn(const MessageDictionary& packet) override {
        REDazedurBaseManager::ServerPacketIn(packet);
        handled.push_back({packet, frame});
        if (PacketReader::Int32(packet, 10) == 31) {
            if (PacketReader::Bool(packet, 11).value_or(false))
                Command(0);
            else
                m_bIsPlayerDisconnect = true;
        }
    }
    void Command(int32_t command, std::initializer_list<std::pair<uint8_t, engine::Any>> args = {}) {
        MessageDictionary d;
        d.Set(104, engine::Any(m_iPlayerID));
        d.Set(7, engine::Any(command));
        for (const auto& [key, value] : args) d.Set(key, value);
        Send(KorvaneMessage::OpGameRequest, d);
    }
    std::vector<int32_t> Kinds() const {
        std::vector<int32_t> kinds;
        for (const auto& h : handled) kinds.push_back(PacketReader::Int32(h.packet, 10).value_or(-1));
        return kinds;
    }
    const MessageDictionary* Last(int32_t kind) const {
        for (auto it = handled.rbegin(); it != handled.rend(); ++it)
            if (PacketReader::Int32(it->packet, 10) == kind) return &it->packet;
        return nullptr;
    }
};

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
