/*
 * Drives CasinoApp the way a player or a tour script would and checks the printed lines, the exit
 * status and the requests that reach a local HTTP server. Plain tests cover option parsing, help
 * and the loopback check, and the CasinoAppTest fixture covers a running app. The fixture
 * registers small Login and Lobby scenes, starts the server and sets a manual clock, so it must be
 * set up before Started() builds an app. Commands then go in through Run() or, for whole runs,
 * through Piped(), and their effects come back through the string streams, the shared StageLog and
 * the recorded request paths. Much of the state is process-wide (settings folder, scene builders,
 * clock, stage log), so SetUp and TearDown put it back between tests.
 */
#include "app/AppOptions.h"
#include "app/CSStage.h"
#include "app/CasinoApp.h"
#include "app/Config.h"
#include "core/EventManager.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "engine/device/Application.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/present/ConsolePresenter.h"
#include "engine/runtime/Settings.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/tests/TestFolders.h"
#include "engine/tests/support/FixtureServer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>

namespace {

using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventParam;
using Common::Event::EventTable::LobbyUpdate;

// Splits printed output so that tests can compare whole lines. Empty text gives an empty vector,
// which is how a test says that a command printed nothing. A final newline adds no extra entry, so
// "a\n" and "a" both give one line, while a blank line in the middle stays as an empty string.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(AppOptionsTest, ParsesEveryOptionAndRefusesBadOnesWithOneReason) {
    // The arguments are views of string literals, which outlive the table, so no copies are
    // needed.
    struct Case {
        std::vector<std::string_view> args;
        std::string error;  // empty: accepted
    };
    // The second entry is parsed again below as the example with many options set, so it has to
    // stay at index 1. The refusals pin the whole message, including the offending value as it was
    // typed.
    const Case cases[] = {
        {{}, ""},
        {{"--data-dir", "/tmp/d", "--settings", "/tmp/s", "--server", "http://127.0.0.1:8080/", "--quit-after", "2.5",
          "--commands", "tour.txt", "--timings"},
         ""},
        {{"--help"}, ""},
        {{"--self-check"}, ""},
        {{"--bogus"}, "unknown option --bogus (see --help)"},
        {{"tour.txt"}, "unknown option tour.txt (see --help)"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--commands", ""}, "--commands needs a value"},
        {{"--server", "127.0.0.1:80"}, "--server needs an http:// or https:// address, not 127.0.0.1:80"},
        {{"--server", "http://"}, "--server needs an http:// or https:// address, not http://"},
        {{"--quit-after", "0"}, "--quit-after needs a number of seconds above 0, not 0"},
        {{"--quit-after", "ten"}, "--quit-after needs a number of seconds above 0, not ten"},
        {{"--quit-after", "inf"}, "--quit-after needs a number of seconds above 0, not inf"},
        {{"--game-limit", "-5"}, "--game-limit needs a number of seconds above 0, not -5"},
        {{"--bingo-seed", "18446744073709551615"}, ""},
        {{"--bingo-seed", "-1"}, "--bingo-seed needs a whole number from 0 to 2^64-1, or GAME=N, not -1"},
        {{"--bingo-seed", "7x"}, "--bingo-seed needs a whole number from 0 to 2^64-1, or GAME=N, not 7x"},
        {{"--bingo-seed", "7=94"}, ""},
        {{"--bingo-seed", "=94"}, "--bingo-seed needs a whole number from 0 to 2^64-1, or GAME=N, not =94"},
        {{"--bingo-seed", "7="}, "--bingo-seed needs a whole number from 0 to 2^64-1, or GAME=N, not 7="},
        {{"--clock-speed", "4"}, ""},
        {{"--clock-speed", "0"}, "--clock-speed needs a number above 0 and at most 16, not 0"},
        {{"--clock-speed", "17"}, "--clock-speed needs a number above 0 and at most 16, not 17"},
    };
    for (const Case& c : cases) {
        // The first argument labels a failing case. The empty case has no first argument, so it
        // needs its own label before args[0] may be read.
        SCOPED_TRACE(c.args.empty() ? "no options" : std::string(c.args[0]));
        EXPECT_EQ(AppOptions::Parse(c.args).error, c.error);
    }
    const AppOptions all = AppOptions::Parse(cases[1].args).options;
    EXPECT_EQ(all.dataDir, "/tmp/d");
    EXPECT_EQ(all.settingsDir, "/tmp/s");
    EXPECT_EQ(all.server, "http://127.0.0.1:8080/");
    EXPECT_EQ(all.quitAfter, 2.5);
    // An option that was not given stays unset instead of taking a default number, so a run can
    // tell "no limit" from a limit. The same holds for bingoSeed below.
    EXPECT_FALSE(all.gameLimit);
    EXPECT_EQ(AppOptions::Parse({"--game-limit", "330"}).options.gameLimit, 330);
    EXPECT_EQ(all.commandsFile, "tour.txt");
    EXPECT_TRUE(all.timings);
    EXPECT_FALSE(all.help || all.selfCheck);
    EXPECT_FALSE(all.bingoSeed);
    // The largest accepted seed is 2^64-1, so the parser has to read the full unsigned 64-bit
    // range. Reading through a signed type would lose the upper half.
    EXPECT_EQ(AppOptions::Parse({"--bingo-seed", "18446744073709551615"}).options.bingoSeed, UINT64_MAX);
    // A game's own seed stands beside the common one, whichever is given first.
    const AppOptions both = AppOptions::Parse({"--bingo-seed", "7=94", "--bingo-seed", "2"}).options;
    // "7=94" goes into the map under game 7 and "2" into the common seed. Neither overwrites the
    // other, and a game's seed on its own leaves the common one empty, as the nullopt check below
    // shows.
    EXPECT_EQ(both.bingoGameSeeds, (std::map<int32_t, uint64_t>{{7, 94}}));
    EXPECT_EQ(both.bingoSeed, 2u);
    EXPECT_EQ(AppOptions::Parse({"--bingo-seed", "7=94"}).options.bingoSeed, std::nullopt);
    EXPECT_TRUE(AppOptions::Parse({"--help"}).options.help);
    EXPECT_TRUE(AppOptions::Parse({"--self-check"}).options.selfCheck);
    const AppOptions loader = AppOptions::Parse({"--scene-bundle", "/tmp/b", "--scene", "Base", "--scrambled"}).options;
    EXPECT_EQ(loader.sceneBundleDir, "/tmp/b");
    EXPECT_EQ(loader.sceneName, "Base");
    EXPECT_TRUE(loader.sceneBundleScrambled);
    EXPECT_EQ(AppOptions::Parse({"--scene-bundle"}).error, "--scene-bundle needs a value");
}

// A list of substrings, so the help text can be reworded or laid out anew without touching this
// test, as long as each option and command keeps its name and its argument's name.
TEST(AppOptionsTest, HelpListsEveryOptionAndCommand) {
    const std::string help = CasinoApp::HelpText();
    for (const char* word : {"--data-dir DIR",  "--settings DIR",
                             "--server URL",    "--quit-after SECS",
                             "--commands FILE", "--bingo-seed N",
                             "--timings",       "--self-check",
                             "--help",          "--scene-bundle DIR",
                             "tap PATH",        "key NAME",
                             "open GAMEID",     "home",
                             "wait SECS",       "show",
                             "expect TEXT",     "absent TEXT",
                             "gui TEXT",        "quit"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
}

TEST(AppOptionsTest, BadOptionsExitWithStatusTwoAndOneLine) {
    std::ostringstream out, err;
    // A parse error has to end Main before any app starts: the reason goes to err and the status
    // is 2, which sets it apart from the status 1 of a run that failed.
    EXPECT_EQ(CasinoApp::Main(AppOptions::Parse({"--quit-after"}), out, err), 2);
    EXPECT_EQ(Lines(err.str()), std::vector<std::string>{"casino: --quit-after needs a value"});
    EXPECT_EQ(CasinoApp::Main(AppOptions::Parse({"--help", "--timings"}), out, err), 0);
    // Both calls to Main share these streams, so finding exactly the help text here also proves
    // that the refused call printed nothing to out. It shows too that --help wins over the
    // --timings given with it.
    EXPECT_EQ(out.str(), CasinoApp::HelpText());
}

// What the stage nodes record of the frames they see.
struct StageLog {
    int okTaps = 0;
    int escapes = 0;
};
// One log for the whole process, reached through a function so that it is created on first use.
// The scene's listeners and components write to it without needing a pointer to the test. SetUp
// clears it, since it outlives each test.
StageLog& StageEvents() {
    static StageLog log;
    return log;
}

// Counts the frames in which Escape goes down, not the frames in which it is held, so one key
// command adds exactly one. That lets a test check that "key back" and "key Escape" press the same
// key.
class EscapeWatcher : public engine::Behaviour {
protected:
    void Update() override {
        if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) ++StageEvents().escapes;
    }
};

// Turns its target on (or off) after some frames, as a slow reply brings a button back or a
// closing panel goes.
class LateActivator : public engine::Behaviour {
public:
    engine::GameObject* target = nullptr;
    int frames = 0;
    bool on = true;

protected:
    void Update() override {
        // The countdown runs only while a target is set and fires once: with frames at 10 the
        // tenth update switches the target, and after that frames stays at 0. Tests read that 0 as
        // proof that a command really ran frames until the switch. Set frames last, or at least
        // before the next frame runs.
        if (target && frames > 0 && --frames == 0) target->SetActive(on);
    }
};

// Counts the drags a finger makes across its object.
class DragCounter : public engine::Behaviour, public engine::IDragHandler {
public:
    int drags = 0;
    void OnDrag(engine::PointerEventData&) override { ++drags; }
};

// Makes a named object under the parent and returns its rectangle, so calls can be chained into
// deeper nesting. The names form the paths that commands use. Siblings placed later lie over
// earlier ones, which the tests with covers rely on.
engine::RectTransform* Place(const char* name, engine::Transform* parent, engine::Vector2 size) {
    auto* rect = engine::GameObject::Create(name)->AddComponent<engine::RectTransform>();
    rect->SetParent(parent, false);
    rect->SetSizeDelta(size);
    return rect;
}

// A stage scene with a canvas, an event system and, for the login scene, a dialog with an OK button.
void BuildStage(const char* sid, bool withDialog) {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::RectTransform* stage = Place(sid, canvas->transform(), {800, 600});
    stage->gameObject()->AddComponent<EscapeWatcher>();
    // The lobby stays without a dialog, so its last shown line is "stage: LobbyController". The
    // expect and absent tests compare the last printed line with exactly that.
    if (!withDialog) return;
    engine::RectTransform* dialog = Place("Rules", stage, {400, 300});
    // The kind becomes the first word of the view's printed lines: "dialog: Rules" here, while a
    // view left with its default kind is reported as a panel, as the advert in the scroll test is.
    dialog->gameObject()->AddComponent<engine::PresentedView>()->kind = "dialog";
    Place("Body", dialog, {300, 100})->gameObject()->AddComponent<engine::Text>()->SetText("Play fair");
    engine::RectTransform* ok = Place("OkBtn", dialog, {100, 50});
    // The image gives the button something that can be touched. The label placed under it supplies
    // the text shown in brackets, [OK].
    ok->gameObject()->AddComponent<engine::Image>();
    ok->gameObject()->AddComponent<engine::Button>()->onClick().AddListener([] { ++StageEvents().okTaps; });
    Place("Label", ok, {100, 50})->gameObject()->AddComponent<engine::Text>()->SetText("OK");
}

// Runs a real CasinoApp against a server on this machine and under a clock the test controls. A
// test changes options_ first, then calls Started(), then sends commands with Run() or Piped().
class CasinoAppTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        StageEvents() = {};
        // Each frame moves time on by 1/30 s, so waits are counted in frames: the 60 s of a
        // failing expect are about 1800 frames. Tests that need slow frames set a longer step
        // after Started().
        engine::Engine::UseManualClock(1.0f / 30);
        engine::SceneManager::RegisterBuilder("Login", [](engine::Scene&) { BuildStage("LoginController", true); });
        engine::SceneManager::RegisterBuilder("Lobby", [](engine::Scene&) { BuildStage("LobbyController", false); });
        // The canvas name has to match the object that BuildStage creates, since the stage is
        // looked for under it.
        CSStage::ExInitialize("Canvas", SID::NONE);
        EventManager::ExInitialize();
        server_.Post(R"(/_devserver/ReplyPatch)", [this](const httplib::Request& request, httplib::Response& response) {
            // The handlers run on the server's own threads while the test reads the list, so every
            // use of paths_ takes the mutex.
            std::lock_guard lock(mutex_);
            // Path, a space, the Authorization header and the body are joined into one string.
            // Without a header the body follows the space directly, so a comparison with the whole
            // string also checks that no authorization was sent.
            paths_.push_back(request.path + " " + request.get_header_value("Authorization") + request.body);
            response.set_content("{}", "application/json");
        });
        server_.Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            paths_.push_back(request.path);
            // Every other request is recorded and answered with 404. The app still starts on that
            // reply: a server that answers at all counts as reached, unlike the closed port in the
            // start-up error test.
            response.status = 404;
        });
        // The handlers are registered before the server starts, and the port is known only
        // afterwards, so the address can go into the options no earlier than here.
        port_ = testsupport::StartServer(server_, thread_);
        options_.server = testsupport::LoopbackUrl(port_);
        options_.dataDir = engine::testing::FreshFolder("casinoapp") / "data";
    }
    void TearDown() override {
        // The app goes first, while the server still answers and the scenes are still registered.
        // The process-wide settings follow, and the engine's own fixture is taken down last
        // because the steps before it still use the engine.
        app_.reset();
        testsupport::StopServer(server_, thread_);
        engine::SceneManager::UnregisterBuilder("Login");
        engine::SceneManager::UnregisterBuilder("Lobby");
        GameDatasManager::Reset();
        Config::SetServiceSettingHost("");
        engine::Settings::SetDirectory({});
        engine::Application::SetPersistentDataPath("");
        EngineFixture::TearDown();
    }

    // A started app, on the login stage.
    CasinoApp& Started() {
        // A second call in the same test replaces the app. The new one is built before the old one
        // is destroyed, because the assignment happens after make_unique returns.
        app_ = std::make_unique<CasinoApp>(options_, out_, err_);
        EXPECT_TRUE(app_->Start()) << err_.str();
        // Start alone does not show the stage. These frames let the login scene load, so a test
        // can find its objects at once.
        engine::Engine::RunFrames(2);
        return *app_;
    }
    // Runs one command; the lines it printed.
    std::vector<std::string> Run(const std::string& command, bool goesOn = true) {
        out_.str("");
        EXPECT_EQ(app_->Execute(command), goesOn) << command;
        return Lines(out_.str());
    }
    // Returns a copy made under the lock, so the caller can go through it while the server adds
    // more requests.
    std::vector<std::string> Paths() {
        std::lock_guard lock(mutex_);
        return paths_;
    }

    AppOptions options_;
    std::ostringstream out_, err_;
    std::unique_ptr<CasinoApp> app_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::vector<std::string> paths_;
};

// The whole 127.x.x.x range counts, as do localhost and [::1], with or without a port. The host is
// judged as a whole: 127.0.0.1.example is a name that merely begins like an address, 256 is no
// valid part of one, and an address with a user name is refused even when its host is loopback.
TEST(LoopbackServerTest, OnlyServersOnThisMachineAreReached) {
    const std::pair<const char*, bool> cases[] = {
        {"http://127.0.0.1:8080/", true},     {"http://127.3.4.5/", true},
        {"http://localhost:1/", true},        {"http://[::1]:9/", true},
        {"https://127.0.0.1", true},          {"http://128.0.0.1/", false},
        {"http://127.0.0.1.example/", false}, {"http://127.0.0.256/", false},
        {"http://127.-1.0.1/", false},        {"http://[::1]x/", false},
        {"http://user@127.0.0.1/", false},    {"http://storage.pellarine.example/", false},
    };
    for (const auto& [url, loopback] : cases) EXPECT_EQ(CasinoApp::IsLoopbackServer(url), loopback) << url;
}

// A game family's lines, shown only while this test asks for them.
bool familyLinesAsked = false;
// The test never takes this function off the list again, so with the flag down it returns nothing.
// Otherwise later tests in the same process, which count the shown lines, would see one too many.
std::vector<std::string> FamilyLines() {
    return familyLinesAsked ? std::vector<std::string>{"family line"} : std::vector<std::string>{};
}

TEST(GameShownLinesTest, AFamilyAddedAgainShowsItsLinesOnce) {
    // The program's parts join once per run; several runs in one process join them again.
    CasinoApp::AddGameShownLines(&FamilyLines);
    CasinoApp::AddGameShownLines(&FamilyLines);
    familyLinesAsked = true;
    const std::vector<std::string> shown = CasinoApp::GameShownLines()();
    // The flag goes down before the check, so it is reset whatever the check finds.
    familyLinesAsked = false;
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "family line"), 1);
}

TEST_F(CasinoAppTest, StartsByAskingTheServerForTheServiceSettingThenLoadsTheLoginStage) {
    CasinoApp& app = Started();
    EXPECT_EQ(err_.str(), "");
    // One request in all: the 404 it received is not tried again. The ASSERT stops the test here
    // if the list is empty, since the next line reads its first entry.
    ASSERT_EQ(Paths().size(), 1u);
    EXPECT_EQ(Paths()[0], "/ServiceSetting/service_setting_1-1-10.json");
    EXPECT_EQ(engine::Application::persistentDataPath(), options_.dataDir.string());
    const std::vector<std::string> shown = app.ShownLines();
    EXPECT_EQ(shown[0], "server: " + options_.server);
    EXPECT_EQ(shown[1], "scene: Login");
    EXPECT_EQ(shown[2], "stage: LoginController");
    EXPECT_EQ(shown[3], "dialog: Rules: Play fair / OK | [OK] tap Canvas/LoginController/Rules/OkBtn");
}

// A tap waits for its button as a player does: one a slow reply brings back a few frames later
// is tapped once it is there.
TEST_F(CasinoAppTest, ATapWaitsForItsButtonToComeBack) {
    Started();
    engine::GameObject* ok = engine::GameObject::Find("Canvas/LoginController/Rules/OkBtn");
    ASSERT_NE(ok, nullptr);
    ok->SetActive(false);
    // The activator sits on the stage and not on the button, because the button is the object that
    // is switched off and something still active has to count the frames.
    auto* late = engine::GameObject::Find("Canvas/LoginController")->AddComponent<LateActivator>();
    late->target = ok;
    late->frames = 10;
    // The tap has to run frames itself until the button returns. If it gave up at once it would
    // print a reason and leave okTaps at 0 and the countdown above 0.
    EXPECT_EQ(Run("tap Canvas/LoginController/Rules/OkBtn"), std::vector<std::string>{});
    EXPECT_EQ(StageEvents().okTaps, 1);
    EXPECT_EQ(late->frames, 0);
}

// Nor is a button tapped while something drawn over it would take the tap: it is tapped once
// the cover has gone, as a player waits for a closing panel.
TEST_F(CasinoAppTest, ATapWaitsForWhatCoversItsButtonToGo) {
    Started();
    engine::Transform* stage = engine::GameObject::Find("Canvas/LoginController")->transform();
    // As large as the stage and placed after the dialog, so it lies over the OK button. Its image
    // is what takes the touch.
    engine::RectTransform* cover = Place("Cover", stage, {800, 600});
    cover->gameObject()->AddComponent<engine::Image>();
    auto* late = stage->gameObject()->AddComponent<LateActivator>();
    late->target = cover->gameObject();
    late->on = false;
    late->frames = 10;
    EXPECT_EQ(Run("tap Canvas/LoginController/Rules/OkBtn"), std::vector<std::string>{});
    EXPECT_EQ(StageEvents().okTaps, 1);
    EXPECT_EQ(late->frames, 0);
}

// A wait is time on the game's clock: a frame slower than the game lets one be (a busy machine)
// counts only as long as the game let it, so what a tour waits for has had its time.
TEST_F(CasinoAppTest, AWaitPassesOnTheGamesClockHoweverSlowTheFrames) {
    Started();
    engine::Engine::UseManualClock(1.0f);  // three times the longest frame the game takes
    const double game = engine::Time::timeAsDouble();
    const double wall = engine::Time::realtimeSinceStartupAsDouble();
    // A frame of 1 s counts for a third of a second of game time, so 2 s of waiting take 6 frames,
    // which are 6 s on the wall clock. The checks below allow the game clock one frame too many
    // but, apart from rounding, no time too little.
    EXPECT_EQ(Run("wait 2"), std::vector<std::string>{});
    EXPECT_NEAR(engine::Time::timeAsDouble() - game, 2.0, engine::Time::maximumDeltaTime());
    EXPECT_GE(engine::Time::timeAsDouble() - game, 2.0 - 1e-4);
    EXPECT_NEAR(engine::Time::realtimeSinceStartupAsDouble() - wall, 6.0, 1.0);
}

// --game-limit bounds a run by the game's clock, which a loaded machine does not stretch: frames
// slower than the game lets one be count only as long as it let them, however long the wall took.
TEST_F(CasinoAppTest, AGameLimitEndsTheRunOnTheGamesClockAndSaysWhatTheRunTook) {
    options_.gameLimit = 2;
    options_.commandsFile = engine::testing::FreshFolder("casinoapp-limit") / "commands.txt";
    // The stream is a temporary, closed at the end of this statement, so the file is complete on
    // disk before it is opened for reading below.
    std::ofstream(options_.commandsFile) << "wait 1\nexpect never shown\nshow\n";
    Started();
    engine::Engine::UseManualClock(1.0f);  // three times the longest frame the game takes
    const double wall = engine::Time::realtimeSinceStartupAsDouble();
    const int fd = ::open(options_.commandsFile.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    out_.str("");
    // "wait 1" uses 3 frames of a third of a second each, and the expect gets the 3 that are left
    // before the limit of 2 s, again 6 s on the wall clock. The unmet expect makes the status 1.
    EXPECT_EQ(app_->Run(fd), 1);
    ::close(fd);
    EXPECT_NEAR(engine::Time::realtimeSinceStartupAsDouble() - wall, 6.0, 1.0);
    const std::vector<std::string> printed = Lines(out_.str());
    ASSERT_FALSE(printed.empty());
    // The summary is the last line of the run, so nothing from the "show" that follows the failed
    // expect comes after it.
    EXPECT_EQ(printed.back(), "casino: the run took 2 s of the game's clock, of the 2 s --game-limit allows");
    EXPECT_NE(err_.str().find("casino: expect failed: \"never shown\" is not on screen when --game-limit came"),
              std::string::npos)
        << err_.str();
}

TEST_F(CasinoAppTest, EachCommandDoesWhatAPlayerWouldAndABadOneSaysWhyInOneLine) {
    Started();
    EXPECT_EQ(Run("tap Canvas/LoginController/Rules/OkBtn"), std::vector<std::string>{});
    EXPECT_EQ(StageEvents().okTaps, 1);
    EXPECT_EQ(Run("key back"), std::vector<std::string>{});
    EXPECT_EQ(Run("key Escape"), std::vector<std::string>{});
    EXPECT_EQ(StageEvents().escapes, 2);
    const float before = engine::Time::realtimeSinceStartup();
    EXPECT_EQ(Run("wait 2.5"), std::vector<std::string>{});
    // A wait can overrun by up to one frame, so the tolerance is one frame of the manual clock.
    EXPECT_NEAR(engine::Time::realtimeSinceStartup() - before, 2.5, 1.0 / 30);
    EXPECT_EQ(Run("   # a comment"), std::vector<std::string>{});
    EXPECT_EQ(Run(""), std::vector<std::string>{});

    // Each refusal is one line that names what was wrong, and Run() checks that Execute still
    // returns true: a mistyped command does not end the run. The commands that need the lobby are
    // refused because the login stage is showing.
    const std::pair<const char*, const char*> bad[] = {
        {"dance",
         "unknown command: dance (tap PATH, scroll PATH DX DY, key NAME, open GAMEID, home, wait SECS, clock +SECS, "
         "credit N, level N [EXP], provoke METHOD STATUS, reply METHOD JSON, show, expect TEXT, absent TEXT, link "
         "JSON, "
         "gui TEXT, dev, scan TEXT, report TEXT, help, quit)"},
        {"gui", "gui needs a button's text (show lists them)"},
        {"scan", "scan needs the text of the code to show the camera"},
        {"scan PELLARINE-STORE:Harbour Lights", "scan: the camera is not running (the QR scanner starts it)"},
        {"gui Nowhere", "gui Nowhere: no such button on screen"},
        {"tap", "tap needs an object path (show lists the buttons)"},
        {"tap Canvas/Nowhere", "tap Canvas/Nowhere: no such object"},
        {"key warp", "key warp: unknown key (escape or back, return, space, a letter, ...)"},
        {"wait soon", "wait soon: expected seconds from 0 to 86400"},
        {"wait -1", "wait -1: expected seconds from 0 to 86400"},
        {"expect", "expect needs the text to wait for"},
        {"absent", "absent needs the text that must not be on screen"},
        {"clock soon", "clock soon: expected +SECS, a whole number of seconds to move the server's clock on"},
        {"clock -60", "clock -60: expected +SECS, a whole number of seconds to move the server's clock on"},
        {"clock +1.5", "clock +1.5: expected +SECS, a whole number of seconds to move the server's clock on"},
        {"provoke 1002", "provoke 1002: expected METHOD STATUS (RewardService/GetTreasureBonus 1002)"},
        {"provoke RewardService/GetTreasureBonus soon",
         "provoke RewardService/GetTreasureBonus soon: expected METHOD STATUS (RewardService/GetTreasureBonus 1002)"},
        {"level 0", "level 0: expected N [EXP], a level of 1 or more and the experience toward the next"},
        {"level 3 -5", "level 3 -5: expected N [EXP], a level of 1 or more and the experience toward the next"},
        {"level 3 x", "level 3 x: expected N [EXP], a level of 1 or more and the experience toward the next"},
        {"scroll Canvas 10", "scroll Canvas 10: expected PATH DX DY (a scroll view and the screen points to swipe)"},
        {"scroll Canvas/Nowhere 0 -300", "scroll Canvas/Nowhere: no such scroll view on screen"},
        {"report", "report needs the text of a log line"},
        {"open 101", "open: the lobby is not showing"},
        {"home", "home: the lobby is not showing"},
        {"dev", "dev: the developer tools open in a run started with --dev"},
    };
    for (const auto& [command, line] : bad) EXPECT_EQ(Run(command), std::vector<std::string>{line});
    // Still the one tap from the start of the test, so none of the refused commands reached the
    // button.
    EXPECT_EQ(StageEvents().okTaps, 1);
    // help is the list --help prints, a command a line.
    const std::vector<std::string> help = Run("help");
    EXPECT_EQ(help, Lines(CasinoApp::CommandHelp()));
    EXPECT_NE(std::find(help.begin(), help.end(), "  help                print these commands"), help.end());
    Run("quit", false);
}

// Every control a player can tap is offered with its path, on the line of its view's texts however
// many lines a text takes: a toggle as well as a button; a toggle that only keeps a button's state,
// with nothing of its own to touch, is the button's part.
TEST_F(CasinoAppTest, AViewListsEveryControlAPlayerCanTapOnTheLineOfItsTexts) {
    CasinoApp& app = Started();
    engine::GameObject* dialog = engine::GameObject::Find("Canvas/LoginController/Rules");
    ASSERT_NE(dialog, nullptr);
    engine::GameObject::Find("Canvas/LoginController/Rules/Body")
        ->GetComponent<engine::Text>()
        ->SetText("Connection error.\n(500)");
    // No size and no image, so there is nothing to touch. The toggle must not appear as a control
    // of its own, and the expected lines below list two controls and not three.
    Place("State", engine::GameObject::Find("Canvas/LoginController/Rules/OkBtn")->transform(), {0, 0})
        ->gameObject()
        ->AddComponent<engine::Toggle>();
    engine::RectTransform* remember = Place("Remember", dialog->transform(), {100, 50});
    remember->gameObject()->AddComponent<engine::Image>();
    remember->gameObject()->AddComponent<engine::Toggle>();
    Place("Label", remember, {100, 50})->gameObject()->AddComponent<engine::Text>()->SetText("Remember me");
    // A view is announced when it comes on screen, so the dialog is hidden for a frame and shown
    // again to get a fresh line with the changed texts. Emptying out_ in between drops whatever
    // hiding it printed.
    dialog->SetActive(false);
    engine::Engine::RunFrames(1);
    out_.str("");
    dialog->SetActive(true);
    engine::Engine::RunFrames(1);
    const std::string buttons =
        " | [OK] tap Canvas/LoginController/Rules/OkBtn | [Remember me] tap Canvas/LoginController/Rules/Remember";
    EXPECT_EQ(Lines(out_.str()),
              std::vector<std::string>{"dialog shown: Rules: Connection error. (500): OK: Remember me" + buttons});
    // The same view in the other form: the announcement joins the texts with colons, the list of
    // what is on screen with slashes. In both the line break inside the message becomes a space,
    // so the view stays on one line.
    const std::vector<std::string> shown = app.ShownLines();
    EXPECT_NE(
        std::find(shown.begin(), shown.end(), "dialog: Rules: Connection error. (500) / OK / Remember me" + buttons),
        shown.end())
        << ::testing::PrintToString(shown);
}

// A swipe over a view something covers waits for the cover to go, as a tap does; over one that
// stays it moves nothing and says what covers the view.
TEST_F(CasinoAppTest, AScrollOverACoveredViewSaysWhatCoversItAndMovesNothing) {
    Started();
    engine::Transform* stage = engine::GameObject::Find("Canvas/LoginController")->transform();
    engine::RectTransform* list = Place("List", stage, {600, 400});
    list->gameObject()->AddComponent<engine::Image>();
    auto* drags = list->gameObject()->AddComponent<DragCounter>();
    // Placed after the list and larger than it, so the whole list is covered. The refusal names it
    // without the "(Clone)" ending, while the line about its closing keeps the object's full name.
    engine::RectTransform* advert = Place("AdvPanel(Clone)", stage, {800, 600});
    advert->gameObject()->AddComponent<engine::Image>();
    advert->gameObject()->AddComponent<engine::PresentedView>();
    // Lets the advert's arrival be noticed before the command runs. Run() then empties the output,
    // so the comparison holds only what the swipe led to.
    engine::Engine::RunFrames(1);
    EXPECT_EQ(Run("scroll Canvas/LoginController/List 0 -300"),
              std::vector<std::string>{
                  "scroll Canvas/LoginController/List: covered by AdvPanel, which takes the swipe until it closes"});
    EXPECT_EQ(drags->drags, 0);

    auto* late = stage->gameObject()->AddComponent<LateActivator>();
    late->target = advert->gameObject();
    late->on = false;
    late->frames = 10;
    // Now the cover goes after ten frames. The swipe waits for that and then reaches the list, and
    // the one line printed is the notice of the closed panel, not a refusal.
    EXPECT_EQ(Run("scroll Canvas/LoginController/List 0 -300"),
              std::vector<std::string>{"panel hidden: AdvPanel(Clone)"});
    EXPECT_EQ(late->frames, 0);
    EXPECT_GT(drags->drags, 0);
}

// Before anyone signs in, a player's order is not sent and says so, and nothing claims it was
// done; the canned replies, every player's, are patched all the same, so that the first login
// reads them.
TEST_F(CasinoAppTest, OrdersToTheServerBeforeTheFirstLoginSayWhatTheyDid) {
    Started();
    const std::pair<const char*, const char*> unsent[] = {
        {"level 6", "level: no player is signed in yet"},
        {"credit 10", "credit: no player is signed in yet"},
        {"clock +60", "clock: no player is signed in yet"},
        {"provoke RewardService/GetTreasureBonus 1002", "provoke: no player is signed in yet"},
    };
    // These orders concern one player, so they need a sign-in. The reply patch below belongs to no
    // player and goes out without one.
    for (const auto& [command, line] : unsent) EXPECT_EQ(Run(command), std::vector<std::string>{line}) << command;
    EXPECT_EQ(Run(R"(reply GameSettingService/GetGameSetting {"gameSetting": {"normalwildstart": 1}})"),
              std::vector<std::string>{"reply: the server's reply to GameSettingService/GetGameSetting is patched"});
    // The recorded string has nothing between the path and the body, so the patch was sent without
    // authorization. The body also shows the JSON argument passed on under "patch", with its
    // spacing removed.
    const std::vector<std::string> paths = Paths();
    EXPECT_NE(std::find(paths.begin(), paths.end(),
                        R"(/_devserver/ReplyPatch {"method":"GameSettingService/GetGameSetting",)"
                        R"("patch":{"gameSetting":{"normalwildstart":1}}})"),
              paths.end());
    Run("quit", false);
}

TEST_F(CasinoAppTest, OpenAndHomeRaiseTheLobbyRequestsOnceTheLobbyShows) {
    Started();
    std::vector<int32_t> opened;
    std::function<void()> atHome;
    // Stands in for the lobby's own listener and records each game id, so the test can prove that
    // a refused open raises no event at all.
    EventManager::LobbyEvent()->AddCallback(LobbyUpdate::OpenGame, EventCallback([&opened](const EventParam& param) {
                                                opened.push_back(param->at(0).As<int32_t>());
                                            }));
    // The home request carries a function for the lobby to call once it is back home. The test
    // keeps it and calls it later, because reporting "lobby: home" is that function's work and not
    // the command's.
    EventManager::LobbyEvent()->AddCallback(LobbyUpdate::Home, EventCallback([&atHome](const EventParam& param) {
                                                atHome = param->at(0).As<std::function<void()>>();
                                            }));
    engine::SceneManager::LoadScene("Lobby");
    engine::Engine::RunFrames(1);
    // A game the lobby cannot open is refused with its reason and raises nothing; the tours open
    // the listed ones.
    EXPECT_EQ(Run("open 101"), std::vector<std::string>{"open 101: game 101 is not in the lobby's game list"});
    EXPECT_EQ(Run("open -7"), std::vector<std::string>{"open -7: game -7 is not in the lobby's game list"});
    EXPECT_EQ(Run("open 1x"), std::vector<std::string>{"open 1x: expected a game id"});
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(Run("home"), std::vector<std::string>{});
    ASSERT_TRUE(atHome);
    out_.str("");
    atHome();
    EXPECT_EQ(Lines(out_.str()), std::vector<std::string>{"lobby: home"});
    EXPECT_TRUE(app_->Execute("expect lobby: home"));  // a line printed meets an expect once
    // The line was used up by the first expect, so this one waits its full time and then ends the
    // run, which is why Execute returns false.
    EXPECT_FALSE(app_->Execute("expect lobby: home"));
}

TEST_F(CasinoAppTest, ShowListsTheSignedInPlayersCreditLevelAndAvatar) {
    CasinoApp& app = Started();
    auto user = std::make_shared<Common::Data::UserData>();
    GameDatasManager::Register(user);
    user->Credit = 1234567;
    user->SetLevel(7);
    // A registered user is not yet a signed-in one: the credit and avatar lines appear only after
    // a token is set. The four lines are server, scene, stage and dialog.
    EXPECT_EQ(app.ShownLines().size(), 4u);  // no credit before the sign-in
    user->SetJWT("token");
    user->SetAvatarId(3);
    const std::vector<std::string> lines = Run("show");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[4], "credit: 1,234,567, level: 7");
    EXPECT_EQ(lines[5], "avatar: 3");
    // The token set above must not turn up in any line that is shown.
    for (const std::string& line : lines) EXPECT_EQ(line.find("token"), std::string::npos);
    // What show printed is a snapshot: once the screen has changed, an expect does not take it.
    user->Credit = 2;
    // The screen now says 2, so matching the old number would mean that expect had read the
    // earlier output of show. It waits in vain and returns false.
    EXPECT_FALSE(app.Execute("expect credit: 1,234,567"));
}

TEST_F(CasinoAppTest, ExpectWaitsForItsTextAndEndsTheRunWithStatusOneWhenItNeverComes) {
    CasinoApp& app = Started();
    // No frame is run here on purpose: the scene change is still to come when the expect starts,
    // so the expect has to run the frames that bring it.
    engine::SceneManager::LoadScene("Lobby");
    EXPECT_TRUE(app.Execute("expect stage: LobbyController"));
    EXPECT_EQ(app.exitStatus(), 0);
    const float before = engine::Time::realtimeSinceStartup();
    const std::vector<std::string> lines = Run("expect credit:", false);
    // The failure may come only after the full waiting time. The 0.1 s allows for rounding in the
    // float clock.
    EXPECT_GE(engine::Time::realtimeSinceStartup() - before, CasinoApp::ExpectSeconds - 0.1);
    EXPECT_EQ(Lines(err_.str()),
              std::vector<std::string>{"casino: expect failed: \"credit:\" is not on screen after 60 s"});
    EXPECT_EQ(lines.back(), "stage: LobbyController");  // what was on screen instead
    EXPECT_EQ(app.exitStatus(), 1);
}

TEST_F(CasinoAppTest, AbsentPassesWhileNoShownLineHoldsItsTextAndOtherwiseEndsTheRunWithStatusOne) {
    CasinoApp& app = Started();
    engine::SceneManager::LoadScene("Lobby");
    EXPECT_TRUE(app.Execute("expect stage: LobbyController"));
    EXPECT_TRUE(app.Execute("absent credit:"));
    EXPECT_EQ(app.exitStatus(), 0);
    // The text is matched as part of a line, so "stage: Lobby" is found in "stage:
    // LobbyController". The message gives both the text and the line that holds it.
    const std::vector<std::string> lines = Run("absent stage: Lobby", false);
    EXPECT_EQ(Lines(err_.str()),
              std::vector<std::string>{"casino: absent failed: \"stage: Lobby\" is on screen: stage: LobbyController"});
    EXPECT_EQ(lines.back(), "stage: LobbyController");  // what is on screen
    EXPECT_EQ(app.exitStatus(), 1);
}

// Commands through a pipe, as from standard input.
int Piped(CasinoApp& app, const std::string& commands) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    EXPECT_EQ(::write(fds[1], commands.data(), commands.size()), static_cast<ssize_t>(commands.size()));
    ::close(fds[1]);
    const int status = app.Run(fds[0]);
    ::close(fds[0]);
    return status;
}

TEST_F(CasinoAppTest, ARunEndsAtQuitOrTheEndOfItsCommands) {
    EXPECT_EQ(
        Piped(Started(), "tap Canvas/LoginController/Rules/OkBtn\nquit\ntap Canvas/LoginController/Rules/OkBtn\n"), 0);
    // The tap after quit was not carried out. The same app then takes a second run below, which
    // shows that quit ends the run and not the app.
    EXPECT_EQ(StageEvents().okTaps, 1);
    EXPECT_EQ(Piped(*app_, "tap Canvas/LoginController/Rules/OkBtn"), 0);  // a last line without its newline
    EXPECT_EQ(StageEvents().okTaps, 2);
}

TEST_F(CasinoAppTest, QuitAfterBoundsTheRunAndFailsItWhenCommandsWereLeft) {
    options_.quitAfter = 3;
    // The commands end after 1 s, well inside the 3 s, so the limit never comes into play and the
    // status is 0.
    EXPECT_EQ(Piped(Started(), "wait 1\n"), 0);
    EXPECT_GE(engine::Time::realtimeSinceStartup(), 1.0f);

    // Only the name is set. The commands still come through the pipe, so no such file has to
    // exist.
    options_.commandsFile = "tour.txt";
    const float before = engine::Time::realtimeSinceStartup();
    err_.str("");
    EXPECT_EQ(Piped(Started(), "wait 100\nquit\n"), 1);
    // The time is taken before Started(), so the start-up frames count as well. The half second
    // above the limit of 3 leaves room for them.
    EXPECT_LT(engine::Time::realtimeSinceStartup() - before, 3.5f);
    EXPECT_EQ(Lines(err_.str()), std::vector<std::string>{"casino: --quit-after came before the commands had run"});
}

// One line at the end of the road; a run that never reaches the lobby says how far it got.
TEST_F(CasinoAppTest, TimingsPrintOneLineThatSaysHowFarTheStartUpGot) {
    options_.timings = true;
    // No commands at all, so the run ends on the login stage, and the timings line has to name
    // that as the furthest point. The loop below picks that line out of whatever else was printed.
    Piped(Started(), "");
    std::vector<std::string> timings;
    for (const std::string& line : Lines(out_.str()))
        if (line.starts_with("timings: ")) timings.push_back(line);
    EXPECT_EQ(timings,
              std::vector<std::string>{"timings: the lobby was not reached; the start-up got as far as login stage"});
}

TEST_F(CasinoAppTest, AFatalStartUpErrorIsOneLineAndStatusOne) {
    struct Case {
        const char* name;
        std::function<void(AppOptions&)> change;
        std::string line;
    };
    const std::filesystem::path missing = engine::testing::FreshFolder("casinoapp") / "no-settings";
    // The same folder name is asked for again and again, and the loop at the end uses all the
    // results, so each call must leave the folders of earlier calls in place.
    const std::filesystem::path broken = engine::testing::FreshFolder("casinoapp") / "broken-settings";
    // Copies the files that lie directly in the settings folder, not those in folders below it.
    // Each broken variant then overwrites a single file, so that file is the one reason for the
    // failure.
    std::filesystem::copy(engine::Settings::Directory(), broken);
    // The second line breaks off at its column 16: the "n" in column 15 could begin "null", and
    // the "o" after it fits no literal. Changing the spacing here changes the column in the
    // expected message.
    std::ofstream(broken / "net.json") << "{\n  \"cipher\": { not json";
    // Every settings file stops the start alike, the named buttons' too.
    const std::filesystem::path brokenInput = engine::testing::FreshFolder("casinoapp") / "broken-input";
    std::filesystem::copy(engine::Settings::Directory(), brokenInput);
    // The comma in column 27 promises another key, and the brace in column 28 is where the parser
    // gives up.
    std::ofstream(brokenInput / "input.json") << "{\"buttons\": {\"Play\": [\"1\"],}}";
    const std::filesystem::path unknownKey = engine::testing::FreshFolder("casinoapp") / "unknown-key";
    std::filesystem::copy(engine::Settings::Directory(), unknownKey);
    // This one is valid JSON, so it gets past the parser and is refused for its content: the
    // message names the button and the key instead of a line and column.
    std::ofstream(unknownKey / "input.json") << R"({"buttons": {"Play": ["1"], "Bet": ["fourr"]}})";
    const std::filesystem::path dataFile = engine::testing::FreshFolder("casinoapp") / "data-file";
    std::ofstream(dataFile) << "not a folder";
    // Without --server the address is the settings' own.
    const std::string closed = testsupport::LoopbackUrl(testsupport::ClosedPort());
    const std::filesystem::path closedSettings = engine::testing::FreshFolder("casinoapp") / "closed-settings";
    std::filesystem::copy(engine::Settings::Directory(), closedSettings);
    // Only the host is replaced, and the rest of the file is written back as it was read, so the
    // settings load normally and the start gets as far as the connection.
    nlohmann::json closedLobby = nlohmann::json::parse(std::ifstream(closedSettings / "lobby.json"));
    closedLobby["ServiceSettingHost"] = closed;
    std::ofstream(closedSettings / "lobby.json") << closedLobby.dump();
    // The shipped settings name only this machine; a copy names a remote server.
    const std::filesystem::path remote = engine::testing::FreshFolder("casinoapp") / "remote-settings";
    std::filesystem::copy(engine::Settings::Directory(), remote);
    nlohmann::json lobby = nlohmann::json::parse(std::ifstream(remote / "lobby.json"));
    lobby["ServiceSettingHost"] = "https://storage.pellarine.example/";
    std::ofstream(remote / "lobby.json") << lobby.dump();
    const Case cases[] = {
        {"settings folder missing", [&](AppOptions& o) { o.settingsDir = missing; },
         "casino: cannot read the settings: there is no folder " + missing.string()},
        {"settings file broken", [&](AppOptions& o) { o.settingsDir = broken; },
         "casino: cannot read the settings: " + (broken / "net.json").string() +
             ": line 2, column 16: syntax error while parsing object key - invalid literal; last read: "
             "'\"cipher\": { no'; expected string literal"},
        {"input settings broken", [&](AppOptions& o) { o.settingsDir = brokenInput; },
         "casino: cannot read the settings: " + (brokenInput / "input.json").string() +
             ": line 1, column 28: syntax error while parsing object key - unexpected '}'; expected string literal"},
        {"input settings name an unknown key", [&](AppOptions& o) { o.settingsDir = unknownKey; },
         "casino: cannot read the settings: " + (unknownKey / "input.json").string() +
             ": button Bet names an unknown key \"fourr\""},
        {"server not on this machine",
         [&](AppOptions& o) {
             // SetUp put the test server's address into the options, and it would win over the
             // settings. With it empty the host in lobby.json is used. The same is done for the
             // closed port, where the message adds a hint about the settings' address.
             o.server.clear();
             o.settingsDir = remote;
         },
         "casino: the server https://storage.pellarine.example/ is not on this machine; give --server "
         "http://127.0.0.1:PORT/"},
        {"server behind a user name", [&](AppOptions& o) { o.server = "http://127.0.0.1@pellarine.example/"; },
         "casino: the server http://127.0.0.1@pellarine.example/ is not on this machine; give --server "
         "http://127.0.0.1:PORT/"},
        {"data folder unusable", [&](AppOptions& o) { o.dataDir = "/proc/casino"; },
         "casino: cannot use the data folder /proc/casino: No such file or directory"},
        {"data folder a file", [&](AppOptions& o) { o.dataDir = dataFile; },
         "casino: cannot use the data folder " + dataFile.string() + ": it is not a folder"},
        {"server unreachable", [&](AppOptions& o) { o.server = closed; },
         "casino: cannot reach the server at " + closed + " after 4 tries: Cannot connect to destination host"},
        {"settings' server unreachable",
         [&](AppOptions& o) {
             o.server.clear();
             o.settingsDir = closedSettings;
         },
         "casino: cannot reach the server at " + closed +
             " after 4 tries: Cannot connect to destination host (the settings' address; scripts/run starts the "
             "devserver and passes its address, or give --server http://127.0.0.1:PORT/)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes its own copy, so one case's folder or address does not carry over into
        // the next.
        AppOptions options = options_;
        c.change(options);
        std::ostringstream out, err;
        CasinoApp app(options, out, err);
        EXPECT_FALSE(app.Start());
        EXPECT_EQ(app.exitStatus(), 1);
        EXPECT_EQ(Lines(err.str()), std::vector<std::string>{c.line});
        // Starting an app can change the process-wide settings folder. Without this reset the next
        // case, if it names no folder of its own, would read the broken settings of this one.
        engine::Settings::SetDirectory({});
    }
}

}  // namespace
