// The start-up's --timings line, the whole program in this process against the devserver behind a
// loop-back relay that can hold one lobby method's answer back: a lobby request the start-up does
// not wait for, left unanswered, adds nothing to the start-up's figure; a run that ends with the
// lobby's stage up under its loading page says so.
#include "app/CasinoApp.h"
#include "app/tests/ShippedSettings.h"
#include "data/GameDatasManager.h"
#include "data/bundles/PathSetting.h"
#include "engine/loop/Engine.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/runtime/ThreadAnnotations.h"
#include "engine/tests/TestFolders.h"
#include "tools/ProgramParts.h"
#include "tools/devserver/DevServer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Passes every request on to the devserver and its answer back, with the lobby server's address in
// the service setting moved to the relay's, so that the app's every lobby request comes this way; a
// request whose path ends with `held` is answered only once the relay is released.
class Relay {
public:
    Relay(std::string devserver, int devserverPort, std::string held)
        : devserver_(std::move(devserver)), devserverPort_(devserverPort), held_(std::move(held)) {
        const auto pass = [this](const httplib::Request& request, httplib::Response& response) {
            Pass(request, response);
        };
        server_.Get(".*", pass);
        server_.Post(".*", pass);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~Relay() {
        Release();
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    void Release() {
        engine::MutexLock lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    int held() {
        engine::MutexLock lock(mutex_);
        return heldCount_;
    }

private:
    void Pass(const httplib::Request& request, httplib::Response& response) {
        if (!held_.empty() && request.path.ends_with(held_)) {
            engine::MutexLock lock(mutex_);
            ++heldCount_;
            lock.WaitFor(changed_, std::chrono::seconds(60), [this]() REQUIRES(mutex_) { return released_; });
        }
        // One request goes on at a time: the HTTP library's client sets its own patterns up at its
        // first use, out of the thread checker's sight.
        engine::MutexLock forwarding(forwarding_);
        httplib::Client client("127.0.0.1", devserverPort_);
        httplib::Headers headers;
        for (const auto& [name, value] : request.headers)
            if (name != "Host" && name != "Content-Length" && name != "Connection" && !name.starts_with("REMOTE_") &&
                !name.starts_with("LOCAL_"))
                headers.emplace(name, value);
        std::string target = request.path;
        if (!request.params.empty()) target = httplib::append_query_params(target, request.params);
        const httplib::Result answer = request.method == "POST" ? client.Post(target, headers, request.body,
                                                                              request.get_header_value("Content-Type"))
                                                                : client.Get(target, headers);
        if (!answer) {
            response.status = 502;
            return;
        }
        response.status = answer->status;
        std::string body = answer->body;
        // The service setting names the devserver for every address: the lobby server's become the
        // relay's, the storage's (the bundles) stay the devserver's.
        if (request.path.find("service_setting") != std::string::npos) {
            nlohmann::json setting = nlohmann::json::parse(body, nullptr, false);
            if (setting.contains("serviceSetting") && setting["serviceSetting"].contains("serverpath")) {
                for (auto& [environment, address] : setting["serviceSetting"]["serverpath"].items()) {
                    std::string moved = address.get<std::string>();
                    if (moved.starts_with(devserver_)) moved = Url() + moved.substr(devserver_.size());
                    address = moved;
                }
                body = setting.dump();
            }
        }
        response.set_content(body, answer->get_header_value("Content-Type"));
    }

    std::string devserver_;
    int devserverPort_;
    std::string held_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    engine::Mutex mutex_;
    engine::Mutex forwarding_;
    std::condition_variable changed_;
    bool released_ GUARDED_BY(mutex_) = false;
    int heldCount_ GUARDED_BY(mutex_) = 0;
};

// What one start-up printed on its timings line.
struct Timings {
    std::string line;
    double settingsRead = 0;  // start-up work to the settings read, which follows the process start
    double work = 0;          // to the lobby on screen
    double network = 0;
};

std::optional<double> Milliseconds(const std::string& line, const std::string& before) {
    std::smatch match;
    if (!std::regex_search(line, match, std::regex(before + " ([0-9,]+(\\.[0-9]+)?) ms"))) return std::nullopt;
    std::string digits = match[1].str();
    std::erase(digits, ',');
    return std::stod(digits);
}

constexpr const char* kNewGuest[] = {
    "expect button shown: Create account", "tap Canvas/LoginController/CreateBtn_Android",
    "expect panel shown: Choose a login",  "tap Canvas/LoginController/GuestLoginMessage/Button_Andorid/Guest",
    "expect dialog shown: Rules",          "tap Canvas/LoginController/ObjRule/Confirm"};

// A new guest's start-up through the relay, holding `held` back, up to `until` at the console;
// then the run ends as a `quit` ends it. The console's timings line, or the failure.
std::string StartUp(const std::string& held, const std::string& until) {
    const fs::path work = engine::testing::FreshFolder("startup-timings");
    devserver::DevServer::Options serverOptions{
        engine::BuildPaths::Content(), engine::BuildPaths::Bundles(), 0, work / "players.sqlite", {}};
    serverOptions.clockStart = devserver::DevServer::Options::kNoonClockStart;
    devserver::DevServer server(serverOptions);
    const int port = server.Start();
    if (port <= 0) return "failed: the devserver does not start";
    std::string failed;
    std::ostringstream out, err;
    {
        Relay relay(server.BaseUrl(), port, held);
        PathSetting::streamingAssetsPath = "file://" + (engine::BuildPaths::Bundles() / "StreamingAssets").string();
        JoinProgramParts();
        engine::Engine::UseRealClock(8);
        AppOptions options;
        options.dataDir = work / "data";
        options.settingsDir = shippedsettings::CopyTo(work);
        options.server = relay.Url();
        options.timings = true;
        options.quitAfter = 120;
        CasinoApp app(options, out, err);
        const auto run = [&app, &failed](const std::string& line) {
            if (!failed.empty()) return;
            if (!app.Execute(line) || app.exitStatus() != 0) failed = "failed: " + line;
        };
        if (!app.Start()) failed = "failed: the app does not start";
        for (const std::string line : kNewGuest) run(line);
        run("expect " + until);
        if (failed.empty() && !held.empty() && relay.held() != 1) failed = "failed: " + held + " was not held";
        int quit[2];
        if (failed.empty() && ::pipe(quit) == 0) {
            (void)!::write(quit[1], "quit\n", 5);
            ::close(quit[1]);
            app.Run(quit[0]);
            ::close(quit[0]);
        }
        relay.Release();
    }
    server.Stop();
    engine::Engine::Reset();
    GameDatasManager::Reset();
    if (!failed.empty()) return failed + "\n" + err.str() + out.str();
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("timings: ")) return line;
    return "failed: no timings line in\n" + out.str();
}

Timings Read(const std::string& line) {
    Timings timings{line};
    timings.settingsRead = Milliseconds(line, "settings read").value_or(-1);
    timings.work = Milliseconds(line, "lobby after").value_or(-1);
    timings.network = Milliseconds(line, "network").value_or(-1);
    return timings;
}

// A frame of the real clock's pacing.
constexpr double kFrameMilliseconds = 1000.0 / 60;

// The lobby asks whether a rewarded video is due and does not wait for the answer; held back, the
// start-up's figure is the one it has without.
TEST(StartupTimings, ALobbyRequestTheStartUpDoesNotWaitForAddsNothing) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "an instrumented build's timings are the instruments' more than the start-up's";
#endif
    const std::string until = "timings: lobby after";
    const Timings plain = Read(StartUp("", until));
    const Timings held = Read(StartUp("/RewardService/CheckUnityAdsReward", until));
    ASSERT_GT(plain.work, 0) << plain.line;
    ASSERT_GT(held.work, 0) << held.line;
    ASSERT_GE(plain.settingsRead, 0) << plain.line;
    ASSERT_GE(held.settingsRead, 0) << held.line;
    // The held request stays unanswered to the end of the run, so counted it would add every frame
    // of the start-up after it, several hundred milliseconds. The figures move by a frame or two from
    // one run to the next with the machine's load (the frames' own work and the exchanges' own time),
    // so the bound is six frames.
    constexpr double kBound = 6 * kFrameMilliseconds;
    // The exchanges' time is where a held one would add its frames' pacing.
    EXPECT_NEAR(held.network, plain.network, kBound) << plain.line << "\n" << held.line;
    // The whole figure from the settings read on (the time before it is the test process's own).
    EXPECT_NEAR(held.work - held.settingsRead, plain.work - plain.settingsRead, kBound) << plain.line << "\n"
                                                                                        << held.line;
}

// `show` says the lobby's stage once it is up, before its loading page closes over it.
TEST(StartupTimings, ARunEndedUnderTheLobbysLoadingPageSaysSo) {
    const std::string line = StartUp("", "stage: LobbyController");
    EXPECT_TRUE(
        line.starts_with("timings: the run ended before the lobby's loading page closed; the start-up got "
                         "as far as lobby "))
        << line;
}

}  // namespace
