#include "bingo/birrolet/client/BonusStates.h"
#include "bingo/birrolet/client/views/BonusGameManager.h"
#include "bingo/birrolet/client/views/DoorControl.h"
#include "bingo/birrolet/model/PatternBingoManager.h"
#include "bingo/birrolet/server/Birrolet.h"
#include "bingo/common/client/BingoConsole.h"
#include "bingo/common/client/IdleState.h"
#include "bingo/common/client/PBController.h"
#include "bingo/host/BingoDummyServer.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/present/ConsolePresenter.h"
#include "engine/runtime/Settings.h"
#include "engine/tests/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <sstream>
#include <thread>

using namespace Korvane::Bingo::Client;
using Korvane::Bingo::Birrolet::BonusGameManager;
using Korvane::Bingo::Birrolet::DoorControl;
using RIZori::Birrolet::PatternBingoManager;

namespace {

const std::filesystem::path kBundle = engine::Settings::ContentDir() / "bundles" / "birrolet";
constexpr const char* kPlay = "PBController/GUI/UI_BoardUnder/Button_Play";

std::string Shown() {
    std::string text;
    for (const std::string& line : BingoConsole::Lines()) text += line + "\n";
    return text;
}

// The shipped Birrolet scene over the real host on a free port, its server dealing from a seed.
class BirroletScene : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PBController::SetMachineLock(false);
        Tormelis::Birrolet::Birrolet::Register();
        Tormelis::Birrolet::Birrolet::UseSeededSource(1);
        BingoDummyServer::SetListenPort(0);
        host = BingoDummyServer::instance();
        ASSERT_TRUE(BingoDummyServer::withServer([](const KorvaneServer* server) { return server != nullptr; }));
    }
    void TearDown() override {
        if (PBController* controller = Controller()) engine::Object::DestroyImmediate(controller->gameObject());
        if (bundle) bundle->Unload(true);
        if (PatternBingoManager::HasInstance()) PatternBingoManager::Instance().Free();
        host->DisConnect();
        engine::Object::DestroyImmediate(host->gameObject());
        Tormelis::Birrolet::Birrolet::UseSeededSource(std::nullopt);
        EngineFixture::TearDown();
    }
    void Open(int64_t credit) {
        host->SetGame(BingoProtocol::GameType::Birrolet, 1, credit, 0, 1000, [](int64_t) {}, [](int64_t) {}, [](int64_t) {});
        PatternBingoManager::CreateInstance(BingoDummyServer::BoundPort(), KeepAliveTicks::Manual);
        bundle = engine::AssetBundle::LoadFromMemory(engine::BundleWriter::FromFolder(kBundle).Build(), "birrolet");
        ASSERT_TRUE(bundle);
        engine::SceneManager::LoadScene("BingoBase");
        ASSERT_TRUE(FramesUntil([&] { return Controller() != nullptr; }));
    }
    static PBController* Controller() { return engine::Object::FindObjectOfType<PBController>(); }
    static GameState State() { return Controller() ? Controller()->CurrentState() : GameState::None; }
    // Frames until the condition holds; the host answers on its own thread.
    static bool FramesUntil(const std::function<bool()>& condition, int seconds = 5) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine::Engine::Tick();
            std::this_thread::yield();
        }
        return true;
    }
    void Tap(const std::string& path) {
        std::ostringstream printed;
        engine::ConsolePresenter presenter(printed);
        presenter.Execute("tap " + path);
        EXPECT_EQ(printed.str().find("nothing took the tap"), std::string::npos) << printed.str();
    }

    BingoDummyServer* host = nullptr;
    std::shared_ptr<engine::AssetBundle> bundle;
};

}  // namespace

TEST_F(BirroletScene, ARoundPlaysFromThePlayButtonToTheEndOfItsDealtBalls) {
    Open(1000);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::Idle && Controller()->Idle()->bIsArmed(); }));
    EXPECT_TRUE(Shown().starts_with("game: Birrolet, state: Idle (buttons armed)\n")) << Shown();
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] { return host->TotalCredit() == 960; }));
    ASSERT_TRUE(FramesUntil([&] { return State() != GameState::DealingBall && State() != GameState::StartDealingBall &&
                                         State() != GameState::RoundStart; }, 30))
        << Shown();
    EXPECT_TRUE(State() == GameState::PlayExtraBall || State() == GameState::Idle || State() == GameState::Settlement ||
                State() == GameState::RoundEnd || State() == GameState::FinishDealingBall)
        << Shown();
}
