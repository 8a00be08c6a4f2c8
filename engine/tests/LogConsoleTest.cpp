#include "engine/present/LogConsole.h"
#include "engine/runtime/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

TEST(LogConsoleTest, KeepsLinesFromAnyThreadAndASelectionFollowsItsLineUntilItGoes) {
    engine::Log::SetConsoleEnabled(false);
    engine::LogConsole console;
    engine::Log::Warning("Lobby", "first");
    std::thread([] { engine::Log::Error("Host", "from the socket thread"); }).join();
    std::vector<engine::LogConsole::Line> lines = console.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].condition, "Lobby: first");
    EXPECT_EQ(lines[0].logType, engine::LogConsole::LogType::Warning);
    EXPECT_EQ(lines[1].logType, engine::LogConsole::LogType::Error);

    console.Select(0);
    for (size_t i = 0; i + 2 < engine::LogConsole::kMaxLines; ++i) engine::Log::Info("Test", std::to_string(i));
    ASSERT_TRUE(console.selectedLine().has_value());
    EXPECT_EQ(console.selectedLine()->condition, "Lobby: first");
    engine::Log::Info("Test", "one more");  // the oldest line goes, and its selection with it
    EXPECT_EQ(console.lines().size(), engine::LogConsole::kMaxLines);
    EXPECT_FALSE(console.selectedLine().has_value());
    engine::Log::SetConsoleEnabled(true);
}

}  // namespace
