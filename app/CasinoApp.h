#pragma once

#include "app/AppOptions.h"
#include "engine/object/SceneManager.h"
#include "engine/present/LogConsole.h"
#include "engine/reflect/Delegate.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ConsolePresenter;
}

// The program on the console: reads its settings, reaches the server, loads the login stage, then
// runs commands between frames until it is told to quit. Main thread only.
class CasinoApp {
public:
    // Tries of the first download before the server counts as unreachable, as many as the lobby
    // web service gives a request.
    static constexpr int32_t ServerTries = 4;
    // How long `expect` waits for its text, in wall seconds at the clock's speed on an idle machine:
    // counted on the game's clock, so a loaded machine's slow frames stretch it.
    static constexpr double ExpectSeconds = 60;
    // How long a tap waits for its object to be there before it says there is none.
    static constexpr double TapWaitSeconds = 10;

    CasinoApp(AppOptions options, std::ostream& out, std::ostream& err);
    ~CasinoApp();
    CasinoApp(const CasinoApp&) = delete;
    CasinoApp& operator=(const CasinoApp&) = delete;

    // The program: bad options, --help, a fatal start-up error or a run on the real clock.
    static int Main(const AppOptions::Parsed& parsed, std::ostream& out, std::ostream& err);

    // Settings, data folder, server, then the login scene. False, with one line on the error
    // stream, when the app cannot start.
    bool Start();
    // Runs one command line; false once the run should end. `expect TEXT` is met by a line of
    // `show` or by a line printed since the last expect was met.
    bool Execute(std::string_view line);
    // Commands from `fd` (a file or standard input, read without blocking the frames) until quit,
    // their end or --quit-after; returns the exit status.
    int Run(int fd);
    int exitStatus() const { return exitStatus_; }

    // An http address whose host is 127.x.x.x, "localhost" or "[::1]".
    static bool IsLoopbackServer(std::string_view url);

    // What `show` prints, one line each.
    std::vector<std::string> ShownLines() const;
    // The lines a running game adds to `show` (none when no game is up). The program installs it,
    // since the games sit above the app.
    static std::function<std::vector<std::string>()>& GameShownLines();
    // Adds a game family's lines after those installed before it; a family added already is kept once.
    static void AddGameShownLines(std::vector<std::string> (*lines)());
    // Whether a game's own button (one that is no UI button) takes no press now, so that a tap
    // on it says so; the games install it, since they sit above the app.
    static std::function<bool(const engine::GameObject& target)>& GameTapRefused();
    // Opens the scene bundle of --scene-bundle in place of the login stage; false, with the reason,
    // when it cannot. The slot games install it, since they sit above the app.
    static std::function<bool(const AppOptions& options, std::string& why)>& SceneBundleOpener();
    // The console's commands as --help lists them, one or more lines each.
    static std::string CommandHelp();
    // What --help prints: the options and the commands.
    static std::string HelpText();

private:
    struct CommandLine {
        std::string_view argument;  // the line after the verb, trimmed
        std::string_view line;      // the whole line, trimmed
    };
    // A console command: its verb, how --help and an unknown command write it and what --help says
    // of it ('\n' between its lines), and its handler, false from which ends the run.
    struct Command {
        std::string_view verb;
        std::string_view usage;  // "tap PATH"; empty for a verb the lists leave out
        std::string_view help;
        bool (CasinoApp::*run)(const CommandLine& command);
    };
    static const std::vector<Command>& Commands();
    // "tap PATH, key NAME, ...": what an unknown command is answered with.
    static std::string CommandList();
    bool RunTap(const CommandLine& command);
    bool RunDump(const CommandLine& command);
    bool RunKey(const CommandLine& command);
    bool RunOpen(const CommandLine& command);
    bool RunHome(const CommandLine& command);
    bool RunWait(const CommandLine& command);
    bool RunClock(const CommandLine& command);
    bool RunCredit(const CommandLine& command);
    bool RunReply(const CommandLine& command);
    bool RunLevel(const CommandLine& command);
    bool RunProvoke(const CommandLine& command);
    bool RunScroll(const CommandLine& command);
    bool RunShow(const CommandLine& command);
    bool RunExpect(const CommandLine& command);
    bool RunAbsent(const CommandLine& command);
    bool RunLink(const CommandLine& command);
    bool RunGui(const CommandLine& command);
    bool RunDev(const CommandLine& command);
    bool RunScan(const CommandLine& command);
    bool RunReport(const CommandLine& command);
    bool RunQuit(const CommandLine& command);
    bool RunHelp(const CommandLine& command);
    // Whether open and home can be asked now; says why not when not.
    bool LobbyTakesOrders(std::string_view verb);

    struct Timings;
    class PrintedBuffer;

    // Frames until `done` holds; false when `limitSeconds` of the game's clock or a bound came first.
    bool RunFrames(const std::function<bool()>& done, double limitSeconds);
    void Frame();
    static bool LobbyOnScreen();
    // The option whose bound has come, "--quit-after" or "--game-limit"; null before either has.
    const char* BoundReached() const;
    bool DeadlineReached() const;
    bool ReadSettings();
    bool ReachServer();
    void LoadLoginStage();
    bool Fatal(const std::string& line);
    void Say(const std::string& line);
    bool Expect(std::string_view text);
    // "absent TEXT": true while no line of `show` holds TEXT; otherwise the run ends with status 1.
    bool Absent(std::string_view text);
    // "clock +SECS": moves the devserver's clock on (POST /_devserver/Clock).
    bool MoveServerClock(std::string_view argument);
    // "credit N": sets the devserver's credit for the signed-in player (POST /_devserver/Credit).
    bool SetServerCredit(std::string_view argument);
    // "reply METHOD JSON": the devserver answers METHOD's canned reply merge-patched with JSON
    // (POST /_devserver/ReplyPatch).
    bool PatchServerReply(std::string_view argument);
    // "provoke METHOD STATUS": the devserver's next reply of METHOD carries STATUS
    // (POST /_devserver/ProvokeStatus).
    bool ProvokeServerStatus(std::string_view argument);
    // "level N [EXP]": sets the devserver's level and experience for the signed-in player
    // (POST /_devserver/Level) and has the lobby read the account again.
    bool SetServerLevel(std::string_view argument);
    // "scroll PATH DX DY": swipes the scroll view at PATH by DX, DY screen points.
    bool Scroll(std::string_view argument);
    // A test order to the devserver: sent and taken, not sent (no server or player yet, or the
    // server refused it; the command says why and the run goes on), or failed (the run was
    // stopped).
    enum class ServerOrder { Sent, NotSent, Failed };
    // `forPlayer`: the order is the signed-in player's and carries the player's token.
    ServerOrder PostServerOrder(std::string_view command, std::string_view path, const std::string& body,
                                bool forPlayer = true);
    // The log console's report command: the newest line holding `text` goes to the report
    // service, and the outcome is printed once the service answered.
    void Report(std::string_view text);
    // "dev": the debug panel over the lobby, in a run started with --dev.
    void OpenDevTools();

    AppOptions options_;
    std::unique_ptr<PrintedBuffer> printed_;  // what went to the console since the last expect met
    std::ostream out_;                        // the console, through printed_
    std::ostream& err_;
    std::unique_ptr<engine::ConsolePresenter> presenter_;
    std::unique_ptr<Timings> timings_;
    std::unique_ptr<engine::LogConsole> logConsole_;  // the in-app log console, for problem reports
    engine::Delegate<void(engine::Scene, engine::LoadSceneMode)> sceneLoaded_;
    std::string server_;              // the server, once it answered
    std::optional<double> deadline_;  // realtimeSinceStartup at which --quit-after ends the run
    // When the last frame ended; before the first, when the app was made, so that the first
    // frame's gap also moves the exchanges on.
    std::chrono::steady_clock::time_point lastFrame_ = std::chrono::steady_clock::now();
    int32_t titlesInFile_ = 0;  // the games the commands file opens
    int32_t titlesOpened_ = 0;
    double gameSeconds_ = 0;       // the game's clock over the run's frames, as `wait` counts it
    bool interrupted_ = false;     // --quit-after or --game-limit cut a command short
    bool devPanelOpened_ = false;  // --dev: the debug panel opened once the lobby came up
    int exitStatus_ = 0;
};
