#include "app/MainControl.h"
#include "app/SystemStringSource.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "engine/bench/support/ReplaceAllocation.h"
#include "engine/device/Application.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Log.h"
#include "engine/tests/TestFolders.h"
#include "net/WebService.h"
#include "ui/core/MessageManager.h"

#include <benchmark/benchmark.h>

using benchsupport::allocations;

namespace {

// An idle frame of the signed-in app: the root with every manager it starts, the web service and
// the token refresh, with no dialog up. A lobby frame adds the lobby stage's own work to this.
void BM_IdleAppFrame(benchmark::State& state) {
    engine::Engine::Reset();
    engine::Engine::UseManualClock(1.0f / 30);
    engine::Log::SetConsoleEnabled(false);
    engine::PlayerPrefs::Open(engine::testing::FreshFolder("appbench") / "prefs.sqlite");
    MainControl* root = engine::GameObject::Create("MainCanvas")->AddComponent<MainControl>();
    GameDatasManager::Get<Common::Data::UserData>().SetJWT("token");
    Pellarine::Lobby::WebService::Instance();
    root->IsDoForceLogout = true;  // the refresh has no server to reach: no dialog for its failure
    root->StartRefreshJWT();
    engine::Engine::RunFrames(300);  // warm up: the refresh settles, lists reach their working size
    MessageManager::ClearAllMessage();
    engine::Engine::RunFrames(30);
    uint64_t allocated = 0;
    for (auto _ : state) {
        const uint64_t before = allocations.load(std::memory_order_relaxed);
        engine::Engine::Tick();
        allocated += allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
    engine::Engine::Reset();
    engine::PlayerPrefs::Close();
    GameDatasManager::Reset();
    Pellarine::Lobby::WebService::hooks() = {};
    SystemStringSource::Lookup() = {};
}
BENCHMARK(BM_IdleAppFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
