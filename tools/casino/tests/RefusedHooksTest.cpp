// The console's developer hooks at a devserver started without --developer, as `scripts/run`
// starts it: each order is refused, the console prints why and takes the next command, and the
// player's account is as it was.
#include "app/CasinoApp.h"
#include "app/tests/ShippedSettings.h"
#include "data/GameDatasManager.h"
#include "data/bundles/PathSetting.h"
#include "engine/loop/Engine.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/tests/TestFolders.h"
#include "tools/ProgramParts.h"
#include "tools/devserver/DevServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Splitting with getline drops the line ends, so text that ends in a newline gives no empty last
// element and `back()` is the last line printed. Empty text gives an empty vector.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(RefusedHooksTest, EachHookAtAPlainDevserverPrintsTheRefusalAndTheConsoleGoesOn) {
    const std::filesystem::path work = engine::testing::FreshFolder("casino-refused-hooks");
    // The port is given as 0 and the real one is known only after `Start`, so `BaseUrl` is read
    // further down, once the server runs.
    devserver::DevServer server(devserver::DevServer::Options{
        engine::BuildPaths::Content(), engine::BuildPaths::Bundles(), 0, work / "players.sqlite", {}});
    ASSERT_GT(server.Start(), 0);
    PathSetting::streamingAssetsPath = "file://" + (engine::BuildPaths::Bundles() / "StreamingAssets").string();
    JoinProgramParts();
    engine::Engine::UseRealClock(8);
    AppOptions options;
    options.dataDir = work / "data";
    options.settingsDir = shippedsettings::CopyTo(work);
    options.server = server.BaseUrl();
    options.quitAfter = 120;
    options.clockSpeed = 8;
    std::ostringstream out;
    std::ostringstream err;
    {
        // The app writes to `out` and `err` and talks to `server`, so its scope closes before the
        // engine is reset and the server stopped.
        CasinoApp app(options, out, err);
        ASSERT_TRUE(app.Start()) << err.str();
        for (const char* line :
             {"expect button shown: Create account", "tap Canvas/LoginController/CreateBtn_Android",
              "expect panel shown: Choose a login", "tap Canvas/LoginController/GuestLoginMessage/Button_Andorid/Guest",
              "expect dialog shown: Rules", "tap Canvas/LoginController/ObjRule/Confirm", "expect stage shown: Lobby",
              "expect credit: 1,000,000, level: 1"})
            ASSERT_TRUE(app.Execute(line) && app.exitStatus() == 0) << line << "\n" << out.str() << err.str();

        // Begins with the colon so that a verb put in front makes the whole printed line, such as
        // "level: the server refused the order ...".
        const std::string refused =
            ": the server refused the order (HTTP 403: the developer hooks are off: start the devserver with "
            "--developer)";
        // Each command is paired with its first word, which is all the refusal line repeats of it.
        // Level 3 and credit 5 both differ from the new guest's level 1 and 1,000,000, so either
        // order, if carried out, would change the line `show` is checked for below.
        const std::pair<const char*, const char*> hooks[] = {
            {"level 3", "level"},
            {"credit 5", "credit"},
            {"clock +3600", "clock"},
            {"provoke RewardService/GetTreasureBonus 500", "provoke"},
            {R"(reply GameSettingService/GetGameSetting {"gameSetting": {"normalwildstart": 1}})", "reply"},
        };
        for (const auto& [command, verb] : hooks) {
            SCOPED_TRACE(command);
            // Emptied before each command, so that the count below sees one order's output and not
            // the refusals before it.
            out.str("");
            EXPECT_TRUE(app.Execute(command));
            // The lobby's own lines may come while the order waits for its answer.
            const std::vector<std::string> printed = Lines(out.str());
            EXPECT_EQ(std::count(printed.begin(), printed.end(), verb + refused), 1) << out.str();
            // The refusal has to be the last line as well as the only one of its kind; the test
            // for empty keeps `back()` off an empty vector.
            EXPECT_EQ(printed.empty() ? "" : printed.back(), verb + refused);
            // The next command runs, and the account is as it was.
            out.str("");
            EXPECT_TRUE(app.Execute("show"));
            const std::vector<std::string> shown = Lines(out.str());
            EXPECT_NE(std::find(shown.begin(), shown.end(), "stage: Lobby"), shown.end()) << out.str();
            EXPECT_NE(std::find(shown.begin(), shown.end(), "credit: 1,000,000, level: 1"), shown.end()) << out.str();
        }
        // A refused order counts as no failure of the run: the exit status stays 0 and the message
        // goes to `out`, not `err`.
        EXPECT_EQ(app.exitStatus(), 0);
        EXPECT_EQ(err.str().find("refused"), std::string::npos) << err.str();
        // `Execute` returns whether the console goes on, so false is the right answer to `quit`
        // alone.
        EXPECT_FALSE(app.Execute("quit"));
    }
    engine::Engine::Reset();
    GameDatasManager::Reset();
    server.Stop();
}

}  // namespace
