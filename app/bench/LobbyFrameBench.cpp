#include "app/CSMessage.h"
#include "app/MainControl.h"
#include "app/lobby/LobbyController.h"
#include "app/lobby/LobbyMain.h"
#include "core/EventManager.h"
#include "core/routine/CoroutineV2.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/bundles/PathSetting.h"
#include "data/models/CSDatas.h"
#include "data/models/CSGameConfig.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/bench/support/CountingAllocator.h"
#include "engine/loop/Engine.h"
#include "engine/object/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Settings.h"
#include "engine/ui/Canvas.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>

using benchsupport::allocations;

namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The lobby on screen after its stage woke over the shipped books and lobby view: the stage, its
// main view with the game icons and the turning advert carousel, the app root. Measures an idle
// frame and the allocations it makes once the view has settled. With the argument 0 the canvas is
// switched off after the wake, so what remains is the lobby's own per-frame work; its layout pass
// is the engine's cost, measured by the engine's benchmarks.
void BM_IdleLobbyFrame(benchmark::State& state) {
    engine::Engine::Reset();
    engine::Engine::UseManualClock(1.0f / 30);
    engine::Log::SetConsoleEnabled(false);
    const auto folder = std::filesystem::temp_directory_path() / ("lobby-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::PlayerPrefs::Open(folder / "prefs.sqlite");
    Common::Event::EventManager::ExInitialize();
    Common::Data::CSDatas::ExInitialize();
    const std::filesystem::path books = engine::Settings::ContentDir() / "bundles";
    for (const char* book :
         {"table_game/game.json", "table_adv/adv.json", "table_config/config.json", "table_level/level.json"})
        TableManager::AddTable(ReadFile(books / book), true);
    Common::Data::CSGameConfig::SetOpenGameId();
    const auto bundle = folder / "AssetBundles" / "Android" / "lobbymain" / "prefabs" / "lobbymain";
    std::filesystem::create_directories(bundle.parent_path());
    const std::vector<uint8_t> bytes =
        engine::BundleWriter::FromFolder(books / "lobby" / "lobbymain" / "prefabs" / "lobbymain").Build();
    std::ofstream(bundle, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    PathSetting::streamingAssetsPath = "file://" + folder.string();
    engine::GameObject::Create("MainCanvas")->AddComponent<MainControl>();
    engine::SceneManager::LoadScene("Lobby", engine::LoadSceneMode::Additive);
    engine::Engine::Tick();
    auto* lobby = engine::Object::FindObjectOfType<LobbyController>();
    CoroutineV2::StartCoroutine(lobby->AwakeStage({}));
    engine::Engine::RunFrames(600);  // the view, its icons, the pop-up series and the music are in
    if (state.range(0) == 0)
        for (engine::Canvas* canvas : engine::Object::FindObjectsOfType<engine::Canvas>()) canvas->SetEnabled(false);

    int64_t frames = 0;
    size_t allocated = 0;
    for (auto _ : state) {
        const size_t before = allocations.load(std::memory_order_relaxed);
        engine::Engine::Tick();
        allocated += allocations.load(std::memory_order_relaxed) - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
    state.counters["main_view"] = lobby->LobbyContainer->transform()->childCount();

    engine::Engine::Reset();
    CSSettingsV3::Reset();
    GameDatasManager::Reset();
    engine::AssetBundle::UnloadAllAssetBundles(true);
    engine::PlayerPrefs::Close();
    PathSetting::streamingAssetsPath.clear();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_IdleLobbyFrame)->ArgName("canvas")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
