#pragma once

#include "bingo/base/BingoProtocol.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/common/tests/HostFrames.h"
#include "bingo/host/BingoDummyServer.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/tests/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace bingotest {

// The real host on a free port and a title's model, Manager, connected to it; the title's fixture
// registers its game server before it starts the host.
template <class Manager>
class ModelOverHostBase : public enginetest::EngineFixture {
protected:
    void TearDown() override {
        if (Manager::HasInstance()) Manager::Instance().Free();
        if (host) {
            host->DisConnect();
            engine::Object::DestroyImmediate(host->gameObject());
        }
        EngineFixture::TearDown();
    }
    void StartHost() {
        BingoDummyServer::SetListenPort(0);
        host = BingoDummyServer::instance();
        ASSERT_TRUE(BingoDummyServer::withServer([](const KorvaneServer* server) { return server != nullptr; }));
    }
    // Opens the title with the given credit and connects the model up to its init packet.
    void Connect(BingoProtocol::GameType type, int64_t credit) {
        host->SetGame(
            type, 1, credit, 0, 1000, [](int64_t) {}, [](int64_t) {}, [](int64_t) {});
        model = &Manager::CreateInstance(BingoDummyServer::BoundPort(), KeepAliveTicks::Manual);
        ASSERT_TRUE(FramesUntil([&] { return model->bInitDone(); }));
    }
    // Runs the model too while one is open.
    void Frame() {
        engine::Engine::Tick();
        if (model) model->Update();
    }
    // No frame runs while the model awaits the host: a loaded host thread must not let the
    // model's frame-counted give-up lapse.
    bool FramesUntil(const std::function<bool()>& condition) {
        return enginetest::PumpUntil(
            condition, 5000, [this] { Frame(); }, 1000, [this] { return AwaitingHost(model); });
    }
    void PostRequest(int32_t code) { PBNotificationCenter::Instance().PostNotification(nullptr, code); }
    void PostRequest(int32_t code, int32_t data) {
        PBNotificationCenter::Instance().PostNotification(nullptr, code, data);
    }
    void PostRequest(int32_t code, const std::string& data) {
        PBNotificationCenter::Instance().PostNotification(nullptr, code, data);
    }

    BingoDummyServer* host = nullptr;
    Manager* model = nullptr;
};

}  // namespace bingotest
