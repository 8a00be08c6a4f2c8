// A new guest's start, from the program's start to the lobby on screen, as a player meets it: the
// whole program in this process against the devserver on a loop-back port.
#include "app/AppOptions.h"
#include "app/CasinoApp.h"
#include "app/LoadingPage.h"
#include "app/MainControl.h"
#include "app/lobby/LobbyMain.h"
#include "app/tests/LoginTestSupport.h"
#include "app/tests/ShippedSettings.h"
#include "data/bundles/PathSetting.h"
#include "engine/http/HttpPump.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/runtime/Log.h"
#include "engine/tests/TestFolders.h"
#include "tools/ProgramParts.h"
#include "tools/devserver/DevServer.h"

#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration spent) { return std::chrono::duration<double, std::milli>(spent).count(); }

// This thread's processor time: the frames' wall time also holds their waits for the disk.
double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The program's frames on the manual clock at its 30 frames a second. Every exchange is carried to
// its end before the next frame, as the frame gap of the real clock does, so the frames come out
// the same from run to run; the work is the frames' own time, the network the wait between them.
struct StartupRun {
    int64_t frames = 0;
    double workMs = 0;
    double workCpuMs = 0;
    double networkMs = 0;

    bool FramesUntil(const std::function<bool()>& done) {
        for (int32_t i = 0; i < 3000; ++i) {
            if (done()) return true;
            const Clock::time_point start = Clock::now();
            engine::HttpPump::Instance().Settle(5000);
            const Clock::time_point settled = Clock::now();
            const double cpu = ThreadCpuMilliseconds();
            engine::Engine::Tick();
            workCpuMs += ThreadCpuMilliseconds() - cpu;
            networkMs += Milliseconds(settled - start);
            workMs += Milliseconds(Clock::now() - settled);
            ++frames;
        }
        return done();
    }
};

bool Shown(const char* path) {
    const engine::GameObject* object = engine::GameObject::Find(path);
    return object && object->activeInHierarchy();
}

bool LobbyOnScreen() {
    if (!engine::Object::FindObjectOfType<LobbyMain>()) return false;
    const MainControl* root = MainControl::Instance();
    const LoadingPage* page = root ? root->FullLoadingMask.Get() : nullptr;
    return !page || !page->gameObject()->activeInHierarchy();
}

void BM_NewGuestStartToLobby(benchmark::State& state) {
    const std::filesystem::path work = engine::testing::FreshFolder("startup-bench");
    devserver::DevServer::Options serverOptions{
        engine::BuildPaths::Content(), engine::BuildPaths::Bundles(), 0, {}, {}};
    devserver::DevServer server(serverOptions);
    if (server.Start() <= 0) {
        state.SkipWithError("the devserver did not start");
        return;
    }
    const std::filesystem::path settings = shippedsettings::CopyTo(work);
    JoinProgramParts();
    engine::Log::SetConsoleEnabled(false);

    StartupRun total;
    int64_t runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine::Reset();
        engine::Engine::UseManualClock(1.0f / 30);
        PathSetting::streamingAssetsPath = "file://" + (engine::BuildPaths::Bundles() / "StreamingAssets").string();
        AppOptions options;
        options.dataDir = work / ("data-" + std::to_string(runs));
        options.settingsDir = settings;
        options.server = server.BaseUrl();
        std::ostringstream out;
        std::ostringstream err;
        state.ResumeTiming();
        {
            CasinoApp app(options, out, err);
            StartupRun run;
            const Clock::time_point start = Clock::now();
            const double cpu = ThreadCpuMilliseconds();
            const bool started = app.Start();
            run.workCpuMs += ThreadCpuMilliseconds() - cpu;
            run.workMs += Milliseconds(Clock::now() - start);
            bool reached = started;
            for (const auto& [shown, tap] :
                 {std::pair{"Canvas/LoginController/CreateBtn_Android", "tap Canvas/LoginController/CreateBtn_Android"},
                  std::pair{"Canvas/LoginController/GuestLoginMessage",
                            "tap Canvas/LoginController/GuestLoginMessage/Button_Andorid/Guest"},
                  std::pair{"Canvas/LoginController/ObjRule", "tap Canvas/LoginController/ObjRule/Confirm"}}) {
                const char* path = shown;
                reached = reached && run.FramesUntil([path] { return Shown(path); });
                if (reached) app.Execute(tap);
            }
            reached = reached && run.FramesUntil(LobbyOnScreen);
            if (!reached) {
                state.SkipWithError(("the lobby was not reached: " + err.str()).c_str());
                break;
            }
            total.frames += run.frames;
            total.workMs += run.workMs;
            total.workCpuMs += run.workCpuMs;
            total.networkMs += run.networkMs;
            ++runs;
        }
        state.PauseTiming();
        logintest::ResetSignInState();
        state.ResumeTiming();
    }
    if (runs > 0) {
        state.counters["frames"] = static_cast<double>(total.frames) / static_cast<double>(runs);
        state.counters["work_ms"] = total.workMs / static_cast<double>(runs);
        state.counters["work_cpu_ms"] = total.workCpuMs / static_cast<double>(runs);
        state.counters["network_ms"] = total.networkMs / static_cast<double>(runs);
        // What the frames take on the program's real clock at 30 frames a second.
        state.counters["wall_s_at_30fps"] = static_cast<double>(total.frames) / static_cast<double>(runs) / 30.0;
    }
    engine::Engine::Reset();
    server.Stop();
    std::filesystem::remove_all(work);
}
BENCHMARK(BM_NewGuestStartToLobby)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
