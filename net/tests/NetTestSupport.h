#pragma once

#include "engine/device/Application.h"
#include "engine/http/HttpPump.h"
#include "engine/loop/Engine.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Settings.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/tests/support/FixtureServer.h"

#include <httplib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace nettest {

// The public JSON parsing corpus, kept outside the repository: CASINO_JSON_CORPUS names it, else
// the first shared/testdata/json-test-suite beside the checkout or above it (a clone elsewhere on
// the same machine finds the one beside the main checkout).
inline std::filesystem::path CorpusDir() {
    if (const char* given = std::getenv("CASINO_JSON_CORPUS"); given && *given) return given;
    const std::filesystem::path checkout = engine::Settings::ContentDir().parent_path();
    for (std::filesystem::path dir = checkout.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        const std::filesystem::path corpus = dir / "shared" / "testdata" / "json-test-suite";
        if (std::filesystem::is_directory(corpus)) return corpus;
        if (dir == dir.root_path()) break;
    }
    return checkout.parent_path() / "shared" / "testdata" / "json-test-suite";
}

// Why a corpus test skips: where the corpus should be and where it comes from.
inline std::string CorpusMissing(const std::filesystem::path& dir) {
    return "no corpus at " + dir.string() +
           " (or at CASINO_JSON_CORPUS): copy the test_parsing and test_transform folders of JSONTestSuite "
           "(github.com/nst/JSONTestSuite) there";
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
