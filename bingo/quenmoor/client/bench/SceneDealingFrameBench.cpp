#include "bingo/host/BingoDummyServer.h"
#include "bingo/host/BingoGameServers.h"
#include "bingo/quenmoor/client/IdleState.h"
#include "bingo/quenmoor/client/PBController.h"
#include "bingo/quenmoor/model/PatternBingoManager.h"
#include "bingo/quenmoor/server/Quenmoor.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/bench/support/CountingAllocator.h"
#include "engine/device/Application.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/present/ConsolePresenter.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Settings.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <thread>

using benchsupport::threadAllocations;
using namespace Korvane::Bingo::Quenmoor;
using RIZori::Quenmoor::PatternBingoManager;

namespace {

constexpr const char* kUnder = "PBController/GUI/UI_BoardUnder/";

// The shipped Quenmoor scene with every view, over the real local host on a free port, its server
// dealing from a seed. Rounds go on for as long as the benchmark asks: play, refuse every extra
// ball, let the win count in, play again.
class SceneRounds {
public:
    SceneRounds() {
        engine::Application::Reset();
        engine::Engine::Reset();
        engine::Engine::UseManualClock(1.0f / 60);
        engine::Log::SetConsoleEnabled(false);
        PBController::SetMachineLock(false);
        Tormelis::Quenmoor::Quenmoor::Register();
        Tormelis::Quenmoor::Quenmoor::UseSeededSource(20261227);
        BingoDummyServer::SetListenPort(0);
        host_ = BingoDummyServer::instance();
        host_->SetGame(BingoProtocol::GameType::Quenmoor, 1, 1000000, 0, 1000, [](int64_t) {}, [](int64_t) {},
                       [](int64_t) {});
        PatternBingoManager::CreateInstance(BingoDummyServer::BoundPort(), KeepAliveTicks::Manual);
        bundle_ = engine::AssetBundle::LoadFromMemory(
            engine::BundleWriter::FromFolder(engine::Settings::ContentDir() / "bundles" / "quenmoor").Build(), "quenmoor");
        engine::SceneManager::LoadScene("BingoBase");
        for (int i = 0; i < 600 && !controller_; ++i) {
            engine::Engine::Tick();
            controller_ = engine::Object::FindObjectOfType<PBController>();
        }
    }
    ~SceneRounds() {
        if (controller_) engine::Object::DestroyImmediate(controller_->gameObject());
        if (bundle_) bundle_->Unload(true);
        if (PatternBingoManager::HasInstance()) PatternBingoManager::Instance().Free();
        host_->DisConnect();
        engine::Object::DestroyImmediate(host_->gameObject());
        Tormelis::Quenmoor::Quenmoor::UseSeededSource(std::nullopt);
        engine::Engine::Reset();
    }

    bool Dealing() const { return controller_ && controller_->CurrentState() == GameState::DealingBall; }
    int32_t rounds() const { return rounds_; }

    // Frames, as a player would play them, until the next round deals its balls; false when the
    // game stops going round.
    bool UntilDealing() {
        for (int frame = 0; frame < 100000; ++frame) {
            if (!controller_) return false;
            switch (controller_->CurrentState()) {
                case GameState::DealingBall: return true;
                case GameState::Idle:
                    if (controller_->Idle()->bIsArmed() && pressed_ != GameState::Idle) {
                        Tap("Button_Play");
                        pressed_ = GameState::Idle;
                        ++rounds_;
                    }
                    break;
                case GameState::PlayExtraBall:
                    // The End button takes a press once the offer has been shown.
                    if (frame % 30 == 29) Tap("Button_End");
                    pressed_ = GameState::PlayExtraBall;
                    break;
                default: pressed_ = controller_->CurrentState(); break;
            }
            engine::Engine::Tick();
            std::this_thread::yield();  // the host answers on its own thread
        }
        return false;
    }

private:
    // A presenter only for the tap: one left attached would print every sound and card.
    static void Tap(const char* button) {
        std::ostringstream printed;
        engine::ConsolePresenter(printed).Execute(std::string("tap ") + kUnder + button);
    }

    BingoDummyServer* host_ = nullptr;
    std::shared_ptr<engine::AssetBundle> bundle_;
    PBController* controller_ = nullptr;
    GameState pressed_ = GameState::None;
    int32_t rounds_ = 0;
};

// A frame of the shipped scene while it deals a round's balls, every view running: the ball set
// with its big ball and entry animations, the four cards with their cells, the pattern icons and
// lines, the jackpot meters, the message board, the rolling scores and the timers. Only frames in
// the dealing state are timed, and only the main thread's allocations are counted, not the host's
// socket thread's. The frame in which the last ball hands the round over to settlement (state
// changes, the take-win request over the socket) is timed with the rest but its allocations are
// counted apart. After the warm-up a dealing frame allocates nothing: a pattern pause takes a kept
// timer, the records go out in reused boxes, and log lines are built on the stack.
void BM_SceneDealingFrame(benchmark::State& state) {
    SceneRounds scene;
    // Warm up on whole rounds, so every list has reached its size and every ball number, cell
    // cover and clip event has been shown once.
    for (int round = 0; round < 8; ++round) {
        if (!scene.UntilDealing()) return state.SkipWithError("the scene did not reach ball dealing");
        while (scene.Dealing()) engine::Engine::Tick();
    }
    if (!scene.UntilDealing()) return state.SkipWithError("the scene did not reach ball dealing");
    uint64_t dealingFrames = 0, dealingAllocations = 0, handOvers = 0, handOverAllocations = 0;
    for (auto _ : state) {
        const uint64_t before = threadAllocations;
        engine::Engine::Tick();
        const uint64_t made = threadAllocations - before;
        if (scene.Dealing()) {
            ++dealingFrames;
            dealingAllocations += made;
            continue;
        }
        ++handOvers;
        handOverAllocations += made;
        state.PauseTiming();
        const bool dealing = scene.UntilDealing();
        state.ResumeTiming();
        if (!dealing) return state.SkipWithError("the rounds stopped");
    }
    const auto per = [](uint64_t count, uint64_t of) { return of ? static_cast<double>(count) / static_cast<double>(of) : 0.0; };
    state.counters["allocs_per_frame"] = per(dealingAllocations, dealingFrames);
    state.counters["allocs_handing_over"] = per(handOverAllocations, handOvers);
    state.counters["rounds"] = scene.rounds();
}
BENCHMARK(BM_SceneDealingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
