// A free game left in one of its rounds comes back showing what the free game played through
// shows, and ends on the account's credit: each title's first free game is played twice from the
// same seed, once through and once left and opened again (with home, or with the app quit and
// started again on its data folder), and every round from the one left on is compared state by
// state. Each start of the program runs in a child process of its own against a devserver of its
// own on a loop-back port and on the manual clock, so that the two plays see the same frames and
// nothing of the first reaches the second; a restart's two starts share the data folder and the
// devserver's player store.
#include "app/CasinoApp.h"
#include "app/tests/ShippedSettings.h"
#include "core/Injector.h"
#include "data/CSSettingsV3.h"
#include "data/bundles/PathSetting.h"
#include "engine/loop/Engine.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/tests/TestFolders.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "tools/ProgramParts.h"
#include "tools/casino/tests/NewGuestLines.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/PlayerStore.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// A tap the free game waits for: `path` is tapped each time a shown line comes to hold `when`.
struct Tap {
    const char* when;
    const char* path;
};

struct Title {
    const char* name;  // as the game line names it
    const char* game;
    uint64_t seed;
    bool ownStream;  // the seed is the game's own stream (--slot-seed GAME=N)
    int32_t spins;   // the base spin that starts the free game
    int32_t leftIn;  // the free round in which home is pressed
    std::vector<Tap> taps;
    // Lines of what the title, by design, builds again from the round it replays rather than from
    // the rounds before: left out of that round's comparison.
    std::vector<const char*> builtAfresh = {};
};

std::ostream& operator<<(std::ostream& out, const Title& title) { return out << title.name; }

// What the game shows at the first frame of each state of each free round (its index in the
// reply), and after the free game, its last base screen.
using Shown = std::map<std::pair<int32_t, std::string>, std::vector<std::string>>;
constexpr int32_t kAfter = 1000;

// A title's icon opens from its unlock level: the guest is raised to it first, as the console's
// level hook raises a player.
std::string UnlockLevelLine(const std::string& gameId) {
    const auto* row = CSSettingsV3::Game()->GameId()->Item(std::stoi(gameId));
    return "level " + std::to_string(row ? std::max(row->UnlockLevel, 1) : 1);
}

// Lines that say how the frame was drawn rather than what the feature shows: the reels while
// they roll, the buttons, the sounds, the big-win tier of the last win the bar counted up, which for
// a resumed game is a round it did not replay, and the times Ferrowen's lantern lit since the game
// opened, a tally of the console's (the lantern itself keeps nothing).
bool Compared(const std::string& line) {
    for (const char* prefix : {"reels row", "button:", "sound:", "big win:", "lantern:"})
        if (line.rfind(prefix, 0) == 0) return false;
    return true;
}

// A big-win panel by its tier: the count it reads is the frame's moment of counting up.
std::string Normalised(const std::string& line) {
    constexpr std::string_view panel = "big win panel: ";
    if (line.rfind(panel, 0) != 0) return line;
    return line.substr(0, line.find(':', panel.size()));
}

// The game's lines of `show`, from its game line on.
std::vector<std::string> GameLines(const std::vector<std::string>& shown, const std::string& name) {
    std::vector<std::string> lines;
    bool inGame = false;
    for (const std::string& line : shown) {
        inGame = inGame || line.rfind("game: " + name + ",", 0) == 0;
        if (inGame && Compared(line)) lines.push_back(Normalised(line));
    }
    return lines;
}

// The feature's round, from 0: a hold and spin's respin, else the free game's round.
int32_t FeatureRound(const std::string& scene) {
    if (scene == "Link") {
        const auto link = Injector::Get<Korvane::Slot::LinkProxy>();
        return link ? link->CurrentRound() : -1;
    }
    const auto spin = Injector::Get<Korvane::Slot::SpinProxy>();
    return spin ? spin->freeResultIndex() : -1;
}

// How a play leaves the free game in round `leftIn`: not at all, with home and the game opened
// again, or with the app quit and started again on its data folder.
enum class Leave { None, Home, Restart };

// The guest signs in again on a second start, as a returning player taps.
const char* const kLoginAgain[] = {
    "expect button shown: Tap to log in",
    "tap Canvas/LoginController/LoginBtn",
    "expect stage shown: Lobby",
    "expect dialog shown: MessageNormal: OK: Download this game now?: OK: Cancel",
    "wait 1",
    "tap MainCanvas/SystemMsgLayer/MessageNormal/CancalBtn",
};

// The one player's credit as the devserver's store holds it.
std::string AccountCredit(const std::filesystem::path& store) {
    devserver::PlayerStore players(store);
    const auto sessions = players.Sessions();
    const auto account = sessions.size() == 1 ? players.FindBySsid(sessions.front().first) : std::nullopt;
    return account ? std::to_string(account->credit) : std::string("none");
}

// The bar's credit, digits only; empty without a bar.
std::string BarCredit(const std::vector<std::string>& lines) {
    constexpr std::string_view bar = "bar: credit ";
    for (const std::string& line : lines) {
        if (line.rfind(bar, 0) != 0) continue;
        std::string digits;
        for (size_t at = bar.size(); at < line.size() && line[at] != ' '; ++at)
            if (std::isdigit(static_cast<unsigned char>(line[at]))) digits += line[at];
        return digits;
    }
    return std::string();
}

// One start of the app in a play of `title`'s first free game; with `leave`, the free game is left
// in round `leftIn`. A restart is two starts on one data folder and one player store: the first
// (`again` false) ends at the round left, the second signs in again and plays the rest. Writes the
// snapshots to `out`, a failure as a line "failed: ...".
void Play(const Title& title, Leave leave, bool again, const std::filesystem::path& work, std::ostream& out) {
    devserver::DevServer::Options serverOptions{
        engine::BuildPaths::Content(), engine::BuildPaths::Bundles(), 0, work / "players.sqlite", {}};
    if (title.ownStream)
        serverOptions.gameSlotSeeds[title.game] = title.seed;
    else
        serverOptions.slotSeed = title.seed;
    serverOptions.clockStart =
        devserver::DevServer::Options::kNoonClockStart;  // noon, so that no day turns during the play
    serverOptions.developer = true;                      // the title's level, set as the tours set it
    devserver::DevServer server(serverOptions);
    if (server.Start() <= 0) {
        out << "failed: the devserver does not start\n";
        return;
    }
    const std::filesystem::path settings = again ? work / "settings" : shippedsettings::CopyTo(work);
    PathSetting::streamingAssetsPath = "file://" + (engine::BuildPaths::Bundles() / "StreamingAssets").string();
    JoinProgramParts();
    engine::Engine::UseManualClock(1.0f / 60);

    AppOptions options;
    options.dataDir = work / "data";
    options.settingsDir = settings;
    options.server = server.BaseUrl();
    std::ostringstream console;
    std::ostringstream errors;
    CasinoApp app(options, console, errors);
    const auto fail = [&](const std::string& what) {
        out << "failed: " << what << "\n" << errors.str();
        server.Stop();
    };
    if (!app.Start()) return fail("the app does not start");
    const auto run = [&app](const std::string& line) { return app.Execute(line) && app.exitStatus() == 0; };
    if (again) {
        for (const char* line : kLoginAgain)
            if (!run(line)) return fail(line);
    } else {
        for (const char* line : kNewGuestToTheLobbyAtRest)
            if (!run(line)) return fail(line);
        if (!run(UnlockLevelLine(title.game))) return fail("the level");
    }
    const std::string gameLine = "game: " + std::string(title.name) + ", state: ";
    if (!run("open " + std::string(title.game))) return fail("the game does not open");
    if (!again && !run("expect " + gameLine + "Idle, scene: Base")) return fail("the game does not open");

    Shown shown;
    std::map<size_t, bool> tapped;
    int32_t spins = again ? title.spins : 0;
    bool left = again, inFree = false;
    for (int32_t frame = 0; frame < 60 * 1200; ++frame) {
        if (!run("wait 0.01")) return fail("a frame");
        const std::vector<std::string> lines = GameLines(app.ShownLines(), title.name);
        if (lines.empty()) continue;
        const std::string& game = lines.front();
        const size_t at = game.find(", scene: ");
        const std::string state = game.substr(gameLine.size(), at - gameLine.size());
        const std::string scene = game.substr(at + 9);
        if (scene != "Base") {
            inFree = true;
            const int32_t round = FeatureRound(scene);
            shown.try_emplace({round, state}, lines);
            if (leave != Leave::None && !left && round == title.leftIn - 1 && state == "Spin") {
                left = true;
                // What the round showed before it was left is not what it shows coming back.
                std::erase_if(shown, [&](const auto& one) { return one.first.first >= round; });
                if (leave == Leave::Restart) {
                    run("quit");
                    break;
                }
                if (!run("home") || !run("expect lobby: home") || !run("open " + std::string(title.game)))
                    return fail("home and open again");
                continue;
            }
        } else if (scene == "Base" && state == "Idle") {
            if (inFree) {
                shown[{kAfter, state}] = lines;
                break;
            }
            // The base spins up to the one that starts the free game, each once the last is over.
            if (spins < title.spins) {
                if (!run("tap UI/SpinButton/Spin")) return fail("base spin " + std::to_string(spins + 1));
                ++spins;
                if (!run("wait 1")) return fail("a frame");
                continue;
            }
        }
        for (size_t k = 0; k < title.taps.size(); ++k) {
            bool showing = false;
            for (const std::string& line : lines)
                showing = showing || line.find(title.taps[k].when) != std::string::npos;
            if (showing && !tapped[k] && !run("tap " + std::string(title.taps[k].path))) return fail("a tap");
            tapped[k] = showing;
        }
    }
    const bool firstOfTwo = leave == Leave::Restart && !again;
    if (!firstOfTwo && !shown.contains({kAfter, "Idle"})) return fail("the free game does not end");
    if (leave != Leave::None && !left) return fail("round " + std::to_string(title.leftIn) + " never spins");
    server.Stop();
    if (!firstOfTwo) {
        // The credit the game ends on beside the account's, read once the devserver has stopped.
        std::vector<std::string>& after = shown[{kAfter, "Idle"}];
        after.push_back("credit: shown " + BarCredit(after) + ", account " + AccountCredit(work / "players.sqlite"));
    }
    for (const auto& [key, lines] : shown) {
        out << "@ " << key.first << " " << key.second << "\n";
        for (const std::string& line : lines) out << line << "\n";
    }
}

// `Play` in a child process, its snapshots written to `into`; false when the child did not end
// as a play ends. A restart's first start ends as the program does, its objects destroyed.
bool PlayInChild(const Title& title, Leave leave, bool again, const std::filesystem::path& work, std::string& into) {
    int fds[2];
    if (::pipe(fds) != 0) return false;
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        std::ostringstream out;
        Play(title, leave, again, work, out);
        const std::string text = out.str();
        for (size_t sent = 0; sent < text.size();) {
            const ssize_t wrote = ::write(fds[1], text.data() + sent, text.size() - sent);
            if (wrote <= 0) break;
            sent += static_cast<size_t>(wrote);
        }
        ::close(fds[1]);
        if (leave == Leave::Restart && !again) std::exit(0);
        ::_exit(0);
    }
    ::close(fds[1]);
    char chunk[4096];
    for (ssize_t got; (got = ::read(fds[0], chunk, sizeof chunk)) > 0;) into.append(chunk, static_cast<size_t>(got));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A play, a child process for each start of the app; its snapshots read back.
Shown PlayApart(const Title& title, Leave leave, std::string& failure) {
    const std::filesystem::path work =
        engine::testing::FreshFolder(std::string(leave == Leave::Restart ? "restarted-" : "resumed-") + title.game);
    std::string text;
    bool sound = PlayInChild(title, leave, false, work, text);
    if (sound && leave == Leave::Restart && text.find("failed: ") == std::string::npos)
        sound = PlayInChild(title, leave, true, work, text);
    if (!sound) failure = "the play ended abnormally";
    Shown shown;
    std::istringstream lines(text);
    std::vector<std::string>* into = nullptr;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("failed: ", 0) == 0 || (!failure.empty() && !into)) {
            failure += line + "\n";
            continue;
        }
        if (line.rfind("@ ", 0) == 0) {
            const size_t space = line.find(' ', 2);
            into = &shown[{std::stoi(line.substr(2, space - 2)), line.substr(space + 1)}];
            continue;
        }
        if (into) into->push_back(line);
    }
    return shown;
}

std::vector<std::string> Without(std::vector<std::string> lines, const std::function<bool(const std::string&)>& out) {
    std::erase_if(lines, out);
    return lines;
}

// The lines only the play through shows ("- ") and those only the resumed play shows ("+ "); empty
// when both show the same lines in the same order.
std::string Difference(const std::vector<std::string>& through, const std::vector<std::string>& resumed) {
    if (through == resumed) return std::string();
    std::string text;
    for (const std::string& line : through)
        if (std::find(resumed.begin(), resumed.end(), line) == resumed.end()) text += "- " + line + "\n";
    for (const std::string& line : resumed)
        if (std::find(through.begin(), through.end(), line) == through.end()) text += "+ " + line + "\n";
    return text.empty() ? "the same lines, in another order or number\n" : text;
}

// The credit the bar ends on is the account's: a resumed round pays what the server paid once.
void ExpectTheAccountsCredit(const Shown& shown, const char* play) {
    const auto after = shown.find({kAfter, "Idle"});
    if (after == shown.end()) return;
    for (const std::string& line : after->second) {
        if (line.rfind("credit: shown ", 0) != 0) continue;
        const size_t comma = line.find(", account ");
        EXPECT_EQ(line.substr(14, comma - 14), line.substr(comma + 10)) << play << ": " << line;
        return;
    }
    ADD_FAILURE() << play << ": no credit line after the free game";
}

// The free game played through and left in round `leftIn` by `leave` show the same from the round
// left on, and both end on the account's credit.
void ExpectResumedAsPlayedThrough(const Title& title, Leave leave) {
    std::string failure;
    const Shown through = PlayApart(title, Leave::None, failure);
    ASSERT_TRUE(failure.empty()) << "played through: " << failure;
    const Shown resumed = PlayApart(title, leave, failure);
    ASSERT_TRUE(failure.empty()) << "left in round " << title.leftIn << ": " << failure;
    ExpectTheAccountsCredit(through, "played through");
    ExpectTheAccountsCredit(resumed, leave == Leave::Home ? "left with home" : "restarted");
    size_t compared = 0;
    for (const auto& [key, lines] : resumed) {
        // The resumed round's Prespin is the scene's first frame: its reels, and what stands over
        // them, wait for the round's data.
        if (key.first < title.leftIn - 1 || (key.first == title.leftIn - 1 && key.second == "Prespin")) continue;
        const auto same = through.find(key);
        if (same == through.end()) continue;
        ++compared;
        const auto afresh = [&title, &key](const std::string& line) {
            return key.first == title.leftIn - 1 &&
                   std::any_of(title.builtAfresh.begin(), title.builtAfresh.end(),
                               [&line](const char* prefix) { return line.rfind(prefix, 0) == 0; });
        };
        if (const std::string difference = Difference(Without(same->second, afresh), Without(lines, afresh));
            !difference.empty())
            ADD_FAILURE() << (key.first == kAfter ? std::string("after the free game")
                                                  : "free round " + std::to_string(key.first + 1) + ", " + key.second)
                          << ":\n"
                          << difference;
    }
    EXPECT_GT(compared, 2u) << "the two plays share too few states to compare";
}

class ResumedFeatureTest : public ::testing::TestWithParam<Title> {};

TEST_P(ResumedFeatureTest, AFreeGameLeftAndOpenedAgainShowsWhatItShowsPlayedThrough) {
    ExpectResumedAsPlayedThrough(GetParam(), Leave::Home);
}

class RestartedFeatureTest : public ::testing::TestWithParam<Title> {};

TEST_P(RestartedFeatureTest, AFreeGameLeftByAQuitAndStartedAgainShowsWhatItShowsPlayedThrough) {
    ExpectResumedAsPlayedThrough(GetParam(), Leave::Restart);
}

// The taps some free games wait for.
const Tap kWheel{"wheel: Pick a face", "FreeScene/Multiplier/Wheel/Item0/Face"};
const Tap kCardPick{"card pick: SELECT", "FreeScene/Boards/Retrigger/Card2"};
const Tap kWildCards{"cards: Pick a card", "FreeScene/WildMultiplier/Cards/Card1"};
const Tap kTapToStart{"board: TapToStart", "UI/SpinButton/Spin"};
// Brevanor's swords and Kestavar's round 2 wait on a board of that name.
const Tap kWaitClick{"board: WaitClick", "UI/SpinButton/Spin"};
const Tap kBonusWheel{"bonus wheel: waiting for a spin", "UI/SpinButton/Spin"};

// Each title's first free game, from the seed with which a new player reaches it, left with home
// in its fifth round (Quastel in its sixth, past its first door), and what the rounds before keep.
const Title kTitles[] = {
    {"Quibbert", "200001", 201, false, 1, 5, {}},                            // its series of respins
    {"Ombrettu", "200002", 259, false, 1, 5, {}},                            // the levels its wilds raised
    {"Wexalon", "200003", 9151, false, 1, 5, {kCardPick}},                   // the wilds its retrigger card locked
    {"Ilvanta", "200004", 1, false, 3, 5, {}},                               // its reels the wilds expanded on
    {"Zellarine", "200005", 60, true, 1, 5, {}},                             // the wilds its archer shot
    {"Glimmerak", "200006", 8, false, 1, 5, {}},                             // its moving wilds
    {"Drosmere", "200007", 2638, true, 1, 5, {kWildCards}},                  // the multipliers its cards raised
    {"Corvellin", "200008", 340, false, 1, 5, {kWheel}},                     // the multiplier its wheels landed on
    {"Fennick", "200009", 531, false, 1, 5, {}},                             // the multiplier its retrigger raised
    {"Hesperyn", "200019", 1839, true, 1, 5, {kTapToStart}, {"lock wild"}},  // its bout and counter; its lock wilds
                                                                             // come with its wins
    {"Ellowyn", "200028", 6454, true, 1, 5, {}},                             // its stage, odds and rounds collected
    {"Brevanor", "200029", 3860, false, 1, 5, {kWaitClick}},                 // its stages and swords
    {"Yestrin", "200031", 419, false, 1, 5, {}},                             // its multiplier and chilies
    {"Crullen", "200032", 2571, false, 1, 5, {}},                            // its round multiplier
    {"KestavarRush", "200033", 2727, true, 1, 5, {kWaitClick}},              // its figures, shurikens and scrolls
    {"Ferrowen", "200034", 7030, true, 1, 5, {}},                            // its locked reels and cut strips
    {"Sarvelle", "200035", 30, true, 1, 5, {}},                              // its wild counter
    {"Larrowen", "200036", 340, true, 1, 5, {}},                             // its strips cut shorter
    {"Hollquist", "200037", 132, true, 1, 5, {}},                            // its locked cells
    {"Thimbrel", "200038", 168, true, 1, 5, {}},                             // its locked cells and lock effects
    {"Varnholt", "200039", 4174, true, 1, 5, {}},                            // its reel swaps
    {"Joskavel", "200040", 445148, true, 2, 5, {kBonusWheel}},               // its face changes
    {"Sabrethil", "200041", 16, false, 1, 5, {}},                            // its rising multiplier
    {"NorvessaWater", "200044", 33, false, 1, 5, {}},                        // its mystery wilds
    {"Pimmarel", "200042", 303995, true, 1, 5, {}},                          // its stacked screens
    {"Quastel", "200030", 9, false, 1, 6, {}},                               // its doors and their symbols
};

INSTANTIATE_TEST_SUITE_P(Titles, ResumedFeatureTest, ::testing::ValuesIn(kTitles),
                         [](const ::testing::TestParamInfo<Title>& info) { return std::string(info.param.name); });

// A quit and a second start resume every feature a title resumes: the free games above, and
// Ombrettu's pot respin and the Norvessa titles' hold and spin.
std::vector<Title> Restarted() {
    std::vector<Title> titles(std::begin(kTitles), std::end(kTitles));
    // The respin comes back in its own scene, its win field on the base round's win, which it
    // does not replay.
    titles.push_back({"Ombrettu", "200002", 95, false, 1, 1, {}, {"bar:"}});
    titles.push_back({"NorvessaFire", "200043", 138, false, 2, 3, {}});
    titles.push_back({"NorvessaWater", "200044", 598, false, 1, 3, {}});
    return titles;
}

INSTANTIATE_TEST_SUITE_P(Titles, RestartedFeatureTest, ::testing::ValuesIn(Restarted()),
                         [](const ::testing::TestParamInfo<Title>& info) {
                             // A second feature of one title is named by its seed.
                             std::string name = info.param.name;
                             const std::vector<Title> titles = Restarted();
                             for (size_t k = 0; k < info.index; ++k)
                                 if (name == titles[k].name) return name + "Seed" + std::to_string(info.param.seed);
                             return name;
                         });

}  // namespace
