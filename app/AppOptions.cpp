/*
 * Turns the command line's words into an AppOptions value, or stops at the first word it cannot
 * use and returns a one-line reason. Parse walks the words once: plain flags are set and passed
 * over, while an option with a value also consumes the word after it. Numbers and the server
 * address are checked here, but paths and names are stored as given, so whoever opens them meets a
 * missing file. HelpText is separate and repeats names, defaults and limits by hand, so a change
 * to an option has to be made in both places.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cmath>

namespace {

// A server is written as an http address; the app talks to it alone.
bool IsHttpAddress(std::string_view url) {
    constexpr std::string_view http = "http://", https = "https://";
    const std::string_view scheme = url.starts_with(http) ? http : url.starts_with(https) ? https : std::string_view();
    return !scheme.empty() && url.size() > scheme.size() && url[scheme.size()] != '/';
}

// A finite number above 0 (seconds, a speed).
std::optional<double> Positive(std::string_view text) {
    double value = 0;
    // from_chars ignores the locale and skips no leading spaces, so "0.5" reads the same on every
    // machine and " 5" is refused.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses trailing text such as "5s". from_chars also accepts "inf" and "nan",
    // and a NaN would slip past value <= 0, so isfinite is needed as well.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

}  // namespace

AppOptions::Parsed AppOptions::Parse(const std::vector<std::string_view>& args) {
    Parsed parsed;
    AppOptions& options = parsed.options;
    // The result carries the options read so far beside the reason, so a caller must look at error
    // before using any of them.
    auto fail = [&parsed](std::string reason) {
        parsed.error = std::move(reason);
        return parsed;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after --help, so a bad word later in the line still ends in an error
            // with help already set.
            options.help = true;
            continue;
        }
        if (arg == "--timings") {
            options.timings = true;
            continue;
        }
        if (arg == "--dev") {
            options.dev = true;
            continue;
        }
        if (arg == "--self-check") {
            options.selfCheck = true;
            continue;
        }
        if (arg == "--scrambled") {
            options.sceneBundleScrambled = true;
            continue;
        }
        // Every name listed here needs its own branch below: the last else takes whatever is left
        // as --quit-after, so a name added only here would set the quit time.
        const bool takesValue = arg == "--data-dir" || arg == "--settings" || arg == "--server" ||
                                arg == "--quit-after" || arg == "--game-limit" || arg == "--commands" ||
                                arg == "--bingo-seed" || arg == "--clock-speed" || arg == "--scene-bundle" ||
                                arg == "--scene" || arg == "--strict-content";
        if (!takesValue) return fail("unknown option " + std::string(arg) + " (see --help)");
        // An empty value is refused because an empty path or name in AppOptions means the default;
        // accepting it would silently undo what the user typed.
        if (i + 1 >= args.size() || args[i + 1].empty()) return fail(std::string(arg) + " needs a value");
        // Moving i on keeps the loop from reading the value as an option of its own.
        const std::string_view value = args[++i];
        if (arg == "--data-dir") {
            options.dataDir = value;
        } else if (arg == "--settings") {
            options.settingsDir = value;
        } else if (arg == "--commands") {
            options.commandsFile = value;
        } else if (arg == "--scene-bundle") {
            options.sceneBundleDir = value;
        } else if (arg == "--scene") {
            options.sceneName = value;
        } else if (arg == "--strict-content") {
            options.strictContent = value;
        } else if (arg == "--bingo-seed") {
            // N, or GAME=N for one game's own seed.
            const size_t equals = value.find('=');
            // With "3=7" the number is "7" and the game is 3; with "7" there is no game part. "3="
            // leaves an empty number, and "3=4=5" leaves "4=5", whose parse stops at the second
            // sign; both are refused.
            std::string_view number = equals == std::string_view::npos ? value : value.substr(equals + 1);
            uint64_t seed = 0;
            int32_t game = 0;
            // Parsing into an unsigned type refuses a minus sign, and 2^64 or more comes back as
            // an out-of-range error instead of wrapping.
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), seed);
            bool good = !number.empty() && error == std::errc() && end == number.data() + number.size();
            if (good && equals != std::string_view::npos) {
                // The id must fill everything before the sign and be positive, so "=5", "x=5" and
                // "-3=5" all fail.
                const auto [gameEnd, gameError] = std::from_chars(value.data(), value.data() + equals, game);
                good = equals > 0 && gameError == std::errc() && gameEnd == value.data() + equals && game > 0;
            }
            if (!good)
                return fail("--bingo-seed needs a whole number from 0 to 2^64-1, or GAME=N, not " + std::string(value));
            // Both forms can be given together and the per-game form repeated for several ids; a
            // second seed for the same id replaces the first.
            if (equals == std::string_view::npos)
                options.bingoSeed = seed;
            else
                options.bingoGameSeeds[game] = seed;
        } else if (arg == "--clock-speed") {
            const std::optional<double> speed = Positive(value);
            // The limit itself is allowed: 16 passes and 16.5 does not. The message below and the
            // help text spell the number out, so they must follow a change of kMaxClockSpeed.
            if (!speed || *speed > kMaxClockSpeed)
                return fail("--clock-speed needs a number above 0 and at most 16, not " + std::string(value));
            options.clockSpeed = *speed;
        } else if (arg == "--server") {
            if (!IsHttpAddress(value))
                return fail("--server needs an http:// or https:// address, not " + std::string(value));
            options.server = value;
        } else if (arg == "--game-limit") {
            // Stored before it is checked: a bad number leaves the limit empty, and the test below
            // turns that into the error.
            options.gameLimit = Positive(value);
            if (!options.gameLimit)
                return fail("--game-limit needs a number of seconds above 0, not " + std::string(value));
        } else {
            options.quitAfter = Positive(value);
            if (!options.quitAfter)
                return fail("--quit-after needs a number of seconds above 0, not " + std::string(value));
        }
    }
    return parsed;
}

std::string AppOptions::HelpText(std::string_view commandHelp) {
    // The neighbouring literals join into one string at compile time; only commandHelp is added at
    // run time. It goes in unchanged, and the "\n" after it makes a blank line only if commandHelp
    // ends with a newline itself.
    return "usage: casino [options]\n"
           "The social-casino client on the console: it reaches the server, logs in and shows the lobby;\n"
           "then it reads commands, one a line.\n"
           "\n"
           "options:\n"
           "  --data-dir DIR      where preferences and downloads are kept (default $XDG_DATA_HOME/casino,\n"
           "                      else ~/.local/share/casino)\n"
           "  --settings DIR      the settings folder (default content/settings/)\n"
           "  --server URL        the lobby and storage server the service setting comes from; every other\n"
           "                      address comes from that setting\n"
           "  --quit-after SECS   quit after that many seconds of running, commands or not\n"
           "  --game-limit SECS   quit after that many seconds of the game's clock, counted as wait counts\n"
           "                      them: a bound of what the commands need that a loaded machine does not\n"
           "                      stretch\n"
           "  --commands FILE     read commands from FILE instead of standard input\n"
           "  --bingo-seed N      the bingo games deal from a repeatable source seeded with N (every game\n"
           "                      opened deals the same rounds), for scripts and tests; GAME=N gives the\n"
           "                      game of that id a seed of its own\n"
           "  --clock-speed N     run the game's clock N times as fast as the wall clock (at most 16): every\n"
           "                      wait, animation and time-out of the game passes sooner, for scripted runs\n"
           "  --timings           print one line once the lobby is on screen: the start-up's own time from\n"
           "                      process start (work and the network exchanges it waits for, not its timed\n"
           "                      waits, frame pacing or pauses for the player), with the main thread's\n"
           "                      processor time of that work and the time to each stage on the way\n"
           "  --scene-bundle DIR  open a slot game's scene bundle (scene-slot, beside its language bundle\n"
           "                      lang.eng) from DIR without the lobby; gui presses its loader's buttons\n"
           "  --scene NAME        the scene --scene-bundle opens (default SlotScene)\n"
           "  --scrambled         the bundles of --scene-bundle are scrambled\n"
           "  --strict-content FILE  at the end of the run, report each place where the program asked for\n"
           "                      content by name (a scene, resource, asset, bundle, object path or table\n"
           "                      row) and never found it, or read a reference its scene left unset,\n"
           "                      unless FILE lists it as intended\n"
           "  --dev               a development run: the log window collects from the start and the\n"
           "                      debug panel opens over the lobby (the dev command opens it again)\n"
           "  --self-check        run the engine self-check and exit\n"
           "  --help              print this text and exit\n"
           "\n"
           "commands:\n" +
           std::string(commandHelp) +
           "\n"
           "exit status: 0 after a normal quit; 1 after a fatal start-up error, a failed expect or absent,\n"
           "or commands cut short by --quit-after or --game-limit; 2 for bad options.\n";
}
