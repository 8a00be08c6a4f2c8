/*
 * Checks PBDebug through the engine's own log: each test opens an engine::LogCapture, makes its
 * calls and looks at the records caught, in order. The two tests that log text switch the console
 * off first and on again at their end, because that switch belongs to engine::Log and outlasts a
 * test.
 */
#include "bingo/base/PBDebug.h"

#include "engine/runtime/Log.h"

#include <gtest/gtest.h>

namespace {

using engine::LogLevel;

// Reduces the records to pairs, so that a whole capture compares with one expected vector. A wrong
// source fails the test, but the loop goes on and the lines are still returned.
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
    // Gives two records, one at Warning and a prefixed one at Debug; LogError gives a single Debug
    // record.
    PBDebug::LogWarning("careful");
    PBDebug::LogError("abc");
    using Line = std::pair<engine::LogLevel, std::string>;
    EXPECT_EQ(Lines(capture), (std::vector<Line>{{LogLevel::Debug, "plain"},
                                                 {LogLevel::Warning, "careful"},
                                                 {LogLevel::Debug, "[Warning]:careful"},
                                                 {LogLevel::Debug, "[Error]:abc"}}));
    engine::Log::SetConsoleEnabled(true);
}

TEST(PBDebugTest, FormattedLinesMatchThePlainOnesAndAreSkippedBelowTheLevel) {
    engine::Log::SetConsoleEnabled(false);
    using Line = std::pair<engine::LogLevel, std::string>;
    {
        // Has a block of its own, so that it is gone before the second capture opens.
        engine::LogCapture capture;
        const std::string longer(600, 'x');  // past the line's inline room
        PBDebug::LogF("ball {0} card {1}", 7, "two");
        PBDebug::LogWarningF("careful {}", 1.5);
        PBDebug::LogErrorF("bad {}", longer);
        EXPECT_EQ(Lines(capture), (std::vector<Line>{{LogLevel::Debug, "ball 7 card two"},
                                                     {LogLevel::Warning, "careful 1.5"},
                                                     {LogLevel::Debug, "[Warning]:careful 1.5"},
                                                     {LogLevel::Debug, "[Error]:bad " + longer}}));
    }
    engine::LogCapture capture;
    // Debug lies below Info, so LogF leaves nothing and LogWarningF keeps its Warning record
    // without the prefixed copy.
    engine::Log::SetMinimumLevel(LogLevel::Info);
    PBDebug::LogF("hidden {}", 1);
    PBDebug::LogWarningF("shown {}", 2);
    EXPECT_EQ(Lines(capture), (std::vector<Line>{{LogLevel::Warning, "shown 2"}}));
    engine::Log::SetConsoleEnabled(true);
}

TEST(PBDebugTest, TheFileLogWritesNothing) {
    engine::LogCapture capture;
    PBDebug::Init(nullptr);
    PBDebug::WriteLog("a");
    PBDebug::WriteLog("b", true);
    // The leading :: picks the global LogLevel; the bare name here means engine::LogLevel, through
    // the using declaration.
    PBDebug::WriteLog("c", ::LogLevel::Error);
    PBDebug::WriteLog("d", ::LogLevel::Warning, true);
    PBDebug::WriteToFile("e");
    // None of the six calls, Init with null included, may leave a log record.
    EXPECT_TRUE(capture.Records().empty());
}

}  // namespace
