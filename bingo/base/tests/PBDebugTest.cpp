#include "bingo/base/PBDebug.h"

#include "engine/runtime/Log.h"

#include <gtest/gtest.h>

namespace {

using engine::LogLevel;

std::vector<std::pair<engine::LogLevel, std::string>> Lines(const engine::LogCapture& capture) {
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    for (const auto& record : capture.Records()) {
        EXPECT_EQ(record.source, "PBDebug");
        lines.emplace_back(record.level, record.message);
    }
    return lines;
}

TEST(PBDebugTest, LevelsReachTraceAndWarningOutputs) {
    engine::Log::SetConsoleEnabled(false);
    engine::LogCapture capture;
    PBDebug::Log("plain");
    PBDebug::LogWarning("careful");
    PBDebug::LogError("abc");
    using Line = std::pair<engine::LogLevel, std::string>;
    EXPECT_EQ(Lines(capture), (std::vector<Line>{{LogLevel::Debug, "plain"},
                                                 {LogLevel::Warning, "careful"},
                                                 {LogLevel::Debug, "[Warning]:careful"},
                                                 {LogLevel::Debug, "[Error]:abc"}}));
    engine::Log::SetConsoleEnabled(true);
}

TEST(PBDebugTest, TheFileLogWritesNothing) {
    engine::LogCapture capture;
    PBDebug::Init(nullptr);
    PBDebug::WriteLog("a");
    PBDebug::WriteLog("b", true);
    PBDebug::WriteLog("c", ::LogLevel::Error);
    PBDebug::WriteLog("d", ::LogLevel::Warning, true);
    PBDebug::WriteToFile("e");
    EXPECT_TRUE(capture.Records().empty());
}

}  // namespace
