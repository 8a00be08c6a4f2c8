#pragma once

#include "bingo/base/PBNotificationCenter.h"
#include "bingo/common/tests/NoticeRecorder.h"
#include "bingo/host/BingoDummyServer.h"
#include "bingo/quenmoor/model/PatternBingoManager.h"
#include "bingo/quenmoor/server/Quenmoor.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/tests/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace qmodeltest {

using RIZori::Quenmoor::PatternBingoManager;

using bingotest::Recorder;

// The real host on a free port serving the real Quenmoor server, and the model connected to it.
class ModelOverHost : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Tormelis::Quenmoor::Quenmoor::Register();
        BingoDummyServer::SetListenPort(0);
        host = BingoDummyServer::instance();
        ASSERT_TRUE(BingoDummyServer::withServer([](const KorvaneServer* server) { return server != nullptr; }));
    }
    void TearDown() override {
        if (PatternBingoManager::HasInstance()) PatternBingoManager::Instance().Free();
        host->DisConnect();
        engine::Object::DestroyImmediate(host->gameObject());
        EngineFixture::TearDown();
    }
    void Open(int64_t credit) {
        host->SetGame(
            BingoProtocol::GameType::Quenmoor, 1, credit, 0, 1000, [](int64_t) {}, [](int64_t) {}, [](int64_t) {});
        model = &PatternBingoManager::CreateInstance(BingoDummyServer::BoundPort(), KeepAliveTicks::Manual);
        ASSERT_TRUE(FramesUntil([&] { return model->bInitDone(); }));
    }
    void Frame() {
        engine::Engine::Tick();
        model->Update();
    }
    bool FramesUntil(const std::function<bool()>& condition) {
        return enginetest::PumpUntilReply(condition, [this] { Frame(); });
    }
    // Reads the host's Quenmoor server's math under the host's lock and the server's.
    template <class F>
    auto WithMath(F&& f) {
        return host->withGame([&](Tormelis::TormelisGameBase* game) {
            return dynamic_cast<Tormelis::Quenmoor::Quenmoor&>(*game).WithMath(std::forward<F>(f));
        });
    }
    void PostRequest(int32_t code) { PBNotificationCenter::Instance().PostNotification(nullptr, code); }
    void PostRequest(int32_t code, int32_t data) {
        PBNotificationCenter::Instance().PostNotification(nullptr, code, data);
    }

    BingoDummyServer* host = nullptr;
    PatternBingoManager* model = nullptr;
};

}  // namespace qmodeltest
