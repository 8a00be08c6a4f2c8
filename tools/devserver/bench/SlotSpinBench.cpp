// Players spinning at once against the devserver over loop-back HTTP, its player store a real
// SQLite file in the store's own durable mode: a spin is answered only once its round is synced.
// items_per_second is the spins a second of all players together.
#include "engine/runtime/BuildPaths.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/tests/SlotPlayer.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using devserver::DevServer;
using devservertest::SlotPlayer;

constexpr int kPlayers = 16;

// The store lives in the build tree, on the disk the build is on: a memory file system would sync
// for free.
struct Casino {
    Casino() {
        const std::filesystem::path folder = engine::BuildPaths::DevServerData().parent_path() / "devserver-bench";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        DevServer::Options options{
            engine::BuildPaths::Content(), engine::BuildPaths::Bundles(), 0, folder / "players.sqlite", {}};
        options.slotSeed = 1;
        server = std::make_unique<DevServer>(options);
        const int port = server->Start();
        for (int i = 0; i < kPlayers; ++i) {
            players.push_back(SlotPlayer::SignIn(port, "bench-device-" + std::to_string(i)));
            // Credit for every spin the runs can make, whatever they win.
            server->Lobby().WithPlayer(players.back().token,
                                       [](devserver::PlayerStore& store, const devserver::PlayerAccount& account) {
                                           store.SetCredit(account.ssid, int64_t{1} << 50);
                                       });
        }
    }

    std::unique_ptr<DevServer> server;
    std::vector<SlotPlayer> players;
    std::atomic<int64_t> nextSerial{1};
};

Casino& Shared() {
    static Casino casino;
    return casino;
}

void ConcurrentSpins(benchmark::State& state) {
    Casino& casino = Shared();
    const SlotPlayer& player = casino.players[static_cast<size_t>(state.thread_index())];
    for (auto _ : state) {
        const auto rng = player.SpinRng(std::to_string(casino.nextSerial++));
        if (rng.is_null()) {
            state.SkipWithError("a spin got no reply");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ConcurrentSpins)->Threads(1)->Threads(kPlayers)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
