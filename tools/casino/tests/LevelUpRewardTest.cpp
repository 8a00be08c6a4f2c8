// A level-up reward left waiting when its session ends is offered again, and paid once: the
// whole program against the devserver, with the shipped tables, each start of the program in a
// child process of its own (so that nothing of one start reaches the next but the data folder and
// the devserver's player store), on the manual clock.
#include "app/CasinoApp.h"
#include "app/tests/ShippedSettings.h"
#include "data/bundles/PathSetting.h"
#include "engine/loop/Engine.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/tests/TestFolders.h"
#include "tools/ProgramParts.h"
#include "tools/casino/tests/NewGuestLines.h"
#include "tools/devserver/DevServer.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace levelupreward {

using Lines = std::vector<std::string>;

// One start of the program on `work`'s data folder and player store: the console lines, each met
// in turn. Its report: "met", or the line not met with what the program said; then the number of
// level-up claims the devserver was sent.
std::string Start(const std::filesystem::path& work, const Lines& lines) {
    devserver::DevServer::Options serverOptions{
        engine::BuildPaths::Content(), engine::BuildPaths::Bundles(), 0, work / "players.sqlite", {}};
    serverOptions.slotSeed = 1;
    serverOptions.clockStart = devserver::DevServer::Options::kNoonClockStart;  // no day turns meanwhile
    serverOptions.developer = true;                                             // the level and provoked replies
    serverOptions.keptRequests = 4096;
    devserver::DevServer server(serverOptions);
    if (server.Start() <= 0) return "the devserver does not start\n";
    PathSetting::streamingAssetsPath = "file://" + (engine::BuildPaths::Bundles() / "StreamingAssets").string();
    JoinProgramParts();
    engine::Engine::UseManualClock(1.0f / 60);
    AppOptions options;
    options.dataDir = work / "data";
    options.settingsDir = work / "settings";
    options.server = server.BaseUrl();
    std::ostringstream console;
    std::ostringstream errors;
    std::string report = "met\n";
    {
        CasinoApp app(options, console, errors);
        if (!app.Start()) report = "the app does not start\n" + errors.str();
        for (const std::string& line : lines) {
            if (report != "met\n") break;
            // "quit" ends the run: the program goes on no further.
            const bool goesOn = app.Execute(line);
            if ((!goesOn && line != "quit") || app.exitStatus() != 0)
                report = "not met: " + line + "\n" + errors.str() + console.str().substr(0, 20000);
            if (!goesOn) break;
        }
    }
    const Lines requests = server.Requests();
    const auto claims = std::count(requests.begin(), requests.end(), "/RewardService/GetLvReward");
    report += "/RewardService/GetLvReward " + std::to_string(claims) + "\n";
    server.Stop();
    return report;
}

// `Start` in a child process; its report, or why there is none.
std::string StartInChild(const std::filesystem::path& work, const Lines& lines) {
    int fds[2];
    if (::pipe(fds) != 0) return "no pipe";
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        const std::string text = Start(work, lines);
        for (size_t sent = 0; sent < text.size();) {
            const ssize_t wrote = ::write(fds[1], text.data() + sent, text.size() - sent);
            if (wrote <= 0) break;
            sent += static_cast<size_t>(wrote);
        }
        ::close(fds[1]);
        // As the program ends: what the start stored is written out.
        std::exit(0);
    }
    ::close(fds[1]);
    std::string report;
    char chunk[4096];
    for (ssize_t got; (got = ::read(fds[0], chunk, sizeof chunk)) > 0;) report.append(chunk, static_cast<size_t>(got));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += "the start ended abnormally\n";
    return report;
}

Lines Joined(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A new guest through the start-up series, today's daily bonus collected (it would open over the
// game), raised to ten credits short of level 3, and one spin of Ilvanta, which reaches it: the
// level-up panel comes up over the game.
const Lines kToThePanel = Joined({
    Lines(std::begin(kNewGuestToTheLobbyAtRest), std::end(kNewGuestToTheLobbyAtRest)),
    {
        "expect credit: 1,001,000, level: 1",
        "level 2 119990",
        "open 200004",
        "expect game: Ilvanta, state: Idle, scene: Base",
        "tap UI/SpinButton/Spin",
        "expect panel: LevelUpPanel: Level Up! / 3 / New level benefits / 3000",
        "expect credit: 1,000,975, level: 3",
    },
});

const Lines kSignIn = {"expect button shown: Tap to log in", "tap Canvas/LoginController/LoginBtn",
                       "expect stage shown: Lobby"};

// The start-up series offers level 3's panel first; its Collect pays the level's 3,000.
const Lines kOfferedAndPaid = {
    "expect credit: 1,000,975, level: 3",
    "expect panel: LevelUpPanel: Level Up! / 3 / New level benefits / 3000",
    "tap MainCanvas/LevelUpPanel(Clone)/CollectBtn",
    "expect effect: Reward: +3,000",
    "expect panel hidden: LevelUpPanel",
    "expect credit: 1,003,975, level: 3",
    "quit",
};

// Paid: the series goes on to its game offer with no level-up panel, the credit as it was.
const Lines kNotOffered = {
    "expect dialog shown: MessageNormal: OK: Download this game now?",
    "absent panel: LevelUpPanel",
    "expect credit: 1,003,975, level: 3",
    "quit",
};

// A Collect the server answers with `dialog`'s status ends the session: back at the login.
Lines Refused(const std::string& status, const std::string& dialog) {
    return {"provoke RewardService/GetLvReward " + status, "tap MainCanvas/LevelUpPanel(Clone)/CollectBtn",
            "expect dialog shown: MessageNormal: OK: " + dialog, "tap MainCanvas/SystemMsgLayer/MessageNormal/EnterBtn",
            "expect stage shown: Login"};
}

TEST(LevelUpRewardTest, ARewardLeftWaitingWhenTheSessionEndsIsOfferedAtTheNextSignInAndPaidOnce) {
    struct Case {
        const char* name;
        std::vector<Lines> starts;
        // Per start: the claims sent (each start's devserver counts its own).
        std::vector<int> claims;
    };
    const Case cases[] = {
        {"app quit over the panel",
         {Joined({kToThePanel, {"quit"}}), Joined({kSignIn, kOfferedAndPaid}), Joined({kSignIn, kNotOffered})},
         {0, 1, 0}},
        {"claim refused",
         {Joined({kToThePanel, Refused("1002", "Connection error."), kSignIn, kOfferedAndPaid}),
          Joined({kSignIn, kNotOffered})},
         {2, 0}},
        {"server under maintenance",
         {Joined({kToThePanel, Refused("1204", "The server is under maintenance."), kSignIn, kOfferedAndPaid}),
          Joined({kSignIn, kNotOffered})},
         {2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path work = engine::testing::FreshFolder("level-up-reward");
        shippedsettings::CopyTo(work);
        for (size_t start = 0; start < c.starts.size(); ++start) {
            SCOPED_TRACE("start " + std::to_string(start + 1));
            const std::string report = StartInChild(work, c.starts[start]);
            ASSERT_TRUE(report.starts_with("met\n")) << report;
            EXPECT_NE(report.find("/RewardService/GetLvReward " + std::to_string(c.claims[start]) + "\n"),
                      std::string::npos)
                << report;
        }
    }
}

}  // namespace levelupreward
