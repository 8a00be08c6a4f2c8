/*
 * Checks what a log console collects from the static Log while the console object is alive, and
 * how that differs from what reaches the terminal. Both tests create the console before logging
 * and read its lines back afterwards. The terminal settings are static on Log and so shared by the
 * whole process, which is why the first test turns output back on at its end.
 */
#include "engine/present/LogConsole.h"
#include "engine/runtime/Log.h"
#include "engine/tests/StandardErrorCapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>

namespace {

TEST(LogConsoleTest, KeepsLinesFromAnyThreadAndASelectionFollowsItsLineUntilItGoes) {
    engine::Log::SetConsoleEnabled(false);
    engine::LogConsole console;
    engine::Log::Warning("Lobby", "first");
    // Joining before the lines are read makes sure this line has arrived, and fixes it as the
    // second one.
    std::thread([] { engine::Log::Error("Host", "from the socket thread"); }).join();
    std::vector<engine::LogConsole::Line> lines = console.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].condition, "Lobby: first");
    EXPECT_EQ(lines[0].logType, engine::LogConsole::LogType::Warning);
    EXPECT_EQ(lines[1].logType, engine::LogConsole::LogType::Error);

    console.Select(0);
    // Two lines are held already, so kMaxLines - 2 more fill the console exactly without pushing
    // out the selected one.
    for (size_t i = 0; i + 2 < engine::LogConsole::kMaxLines; ++i) engine::Log::Info("Test", std::to_string(i));
    ASSERT_TRUE(console.selectedLine().has_value());
    EXPECT_EQ(console.selectedLine()->condition, "Lobby: first");
    engine::Log::Info("Test", "one more");  // the oldest line goes, and its selection with it
    EXPECT_EQ(console.lines().size(), engine::LogConsole::kMaxLines);
    EXPECT_FALSE(console.selectedLine().has_value());
    engine::Log::SetConsoleEnabled(true);
}

// A source kept off the terminal still reaches the log console; the others still reach both.
TEST(LogConsoleTest, ASourceKeptOffTheTerminalStaysInTheConsole) {
    engine::LogConsole console;
    engine::Log::KeepOffConsole("Expected");
    const std::string terminal = engine::testing::WrittenToStandardError([&] {
        engine::Log::Warning("Expected", "the table is not loaded yet");
        engine::Log::Error("Expected", "nor is this one");
        engine::Log::Warning("Lobby", "unexpected");
    });

    EXPECT_EQ(terminal.find("Expected"), std::string::npos) << terminal;
    // The warning from another source shows that the capture works, since the check above would
    // also pass on empty text.
    EXPECT_NE(terminal.find("[warning] Lobby: unexpected"), std::string::npos) << terminal;
    const std::vector<engine::LogConsole::Line> lines = console.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].condition, "Expected: the table is not loaded yet");
    EXPECT_EQ(lines[0].logType, engine::LogConsole::LogType::Warning);
    EXPECT_EQ(lines[1].condition, "Expected: nor is this one");
}

}  // namespace
