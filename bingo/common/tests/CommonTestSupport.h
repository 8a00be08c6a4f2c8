#pragma once

#include "bingo/common/MachineLock.h"
#include "engine/tests/EngineTestSupport.h"

#include <string>
#include <vector>

namespace commontest {

// The manual clock of 0.25 s frames, an unlocked machine and a "TimmerStorage" holder.
class CommonFixture : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Korvane::Bingo::Common::MachineLock::SetLocked(false);
        Korvane::Bingo::Common::MachineLock::OnMachineLockChanged.Clear();
        storage = engine::GameObject::Create("TimmerStorage");
        // Bingo traces mark their errors in the text, below the error level.
        engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
        logSink = engine::Log::AddSink([this](const engine::LogRecord& record) {
            if (record.level == engine::LogLevel::Error) errors.push_back(record.message);
            if (record.message.starts_with("[Error]:")) traceErrors.push_back(record.message.substr(8));
        });
    }
    void TearDown() override {
        engine::Log::RemoveSink(logSink);
        engine::Log::SetMinimumLevel(engine::LogLevel::Info);
        Korvane::Bingo::Common::MachineLock::SetLocked(false);
        Korvane::Bingo::Common::MachineLock::OnMachineLockChanged.Clear();
        EngineFixture::TearDown();
    }

    engine::GameObject* storage = nullptr;
    std::vector<std::string> errors;
    std::vector<std::string> traceErrors;
    int logSink = 0;
};

}  // namespace commontest
