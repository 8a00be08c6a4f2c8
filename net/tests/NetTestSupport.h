#pragma once

#include "engine/device/Application.h"
#include "engine/http/HttpPump.h"
#include "engine/loop/Engine.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Settings.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/tests/support/FixtureServer.h"

#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace nettest {

// The public JSON parsing corpus beside the repository (../shared/testdata/json-test-suite).
inline std::filesystem::path CorpusDir() {
    return engine::Settings::ContentDir().parent_path().parent_path() / "shared" / "testdata" / "json-test-suite";
}

// Why a corpus test skips: where the corpus should be and where it comes from.
inline std::string CorpusMissing(const std::filesystem::path& dir) {
    return "no corpus at " + dir.string() +
           ": copy the test_parsing and test_transform folders of JSONTestSuite (github.com/nst/JSONTestSuite) there";
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each frame of the engine waits briefly for HTTP, so a loop-back reply arrives within a few frames.
inline void WaitForHttpEachFrame() {
    engine::Engine::AddFrameHook(engine::FramePhase::Input, [] { engine::HttpPump::Instance().Wait(2); });
}

// A fresh engine on the manual clock (0.25 s frames) whose frames wait briefly for HTTP.
inline void StartEngineForHttp() {
    enginetest::ResetEngine();
    engine::Log::SetConsoleEnabled(false);
    WaitForHttpEachFrame();
}

// EngineFixture whose frames wait briefly for HTTP.
class HttpEngineFixture : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        WaitForHttpEachFrame();
    }
};

}  // namespace nettest
