/*
 * Times writes and reads of PlayerPrefs against a database file on disk. Each benchmark holds a
 * TempStore for its whole run, so it starts without keys from another one. PlayerPrefs is used
 * through static calls, so only one TempStore should exist at a time.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

using engine::PlayerPrefs;
namespace fs = std::filesystem;

namespace {

// A fresh store in a temporary folder for one benchmark.
class TempStore {
public:
    TempStore() {
        const char* base = std::getenv("CASINO_TEST_TMP");
        // mkdtemp overwrites the six X characters in place and creates the folder, so it needs
        // this writable string.
        std::string pattern = ((base && *base ? fs::path(base) : fs::path("/tmp")) / "prefs-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        dir_ = pattern;
        PlayerPrefs::Open(dir_ / "prefs.sqlite");
    }
    ~TempStore() {
        // Closes the store first, so its file is not deleted while still open.
        PlayerPrefs::Close();
        fs::remove_all(dir_);
    }

private:
    fs::path dir_;
};

// Each Set is a committed, synced transaction.
void BM_SetInt(benchmark::State& state) {
    TempStore store;
    int32_t value = 0;
    for (auto _ : state) PlayerPrefs::SetInt("counter", value++);
}
BENCHMARK(BM_SetInt);

void BM_SetString(benchmark::State& state) {
    TempStore store;
    const std::string value(static_cast<size_t>(state.range(0)), 'v');
    for (auto _ : state) PlayerPrefs::SetString("payload", value);
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SetString)->Arg(64)->Arg(64 * 1024);

void BM_GetInt(benchmark::State& state) {
    TempStore store;
    for (int i = 0; i < 1000; ++i) PlayerPrefs::SetInt("key" + std::to_string(i), i);
    int i = 0;
    for (auto _ : state) {
        // Building the key is inside the timed loop and part of the result. The index wraps from
        // 999 to 0, so each read asks for a stored key.
        benchmark::DoNotOptimize(PlayerPrefs::GetInt("key" + std::to_string(i), -1));
        i = (i + 1) % 1000;
    }
}
BENCHMARK(BM_GetInt);

}  // namespace
