#pragma once

#include "engine/device/Application.h"
#include "engine/http/HttpPump.h"
#include "engine/loop/Engine.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Settings.h"

#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace nettest {

// The public JSON parsing corpus beside the repository (../shared/testdata/json-test-suite).
inline std::filesystem::path CorpusDir() {
    return engine::Settings::ContentDir().parent_path().parent_path() / "shared" / "testdata" /
           "json-test-suite";
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh engine on the manual clock (0.25 s frames) whose frames wait briefly for HTTP, so a
// loop-back reply arrives within a few frames.
inline void StartEngineForHttp() {
    engine::Application::Reset();
    engine::Engine::Reset();
    engine::Engine::UseManualClock(0.25f);
    engine::Log::SetConsoleEnabled(false);
    engine::Engine::AddFrameHook(engine::FramePhase::Input, [] { engine::HttpPump::Instance().Wait(2); });
}

// Runs a fixture server on 127.0.0.1 on a free port, on its own thread; returns the port once it
// serves. One request per connection, so a test's requests never queue behind a held one.
inline int StartServer(httplib::Server& server, std::thread& thread) {
    server.set_keep_alive_max_count(1);
    const int port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([&server] { server.listen_after_bind(); });
    // stop() before the server runs would leave listen_after_bind waiting for ever.
    for (int i = 0; i < 100000 && !server.is_running(); ++i) std::this_thread::yield();
    if (!server.is_running()) throw std::runtime_error("fixture server did not start");
    return port;
}

}  // namespace nettest
