// devserver [--port P] [--content DIR] [--bundles DIR] [--data-dir DIR] [--db FILE] [--slot-seed N] [--clock-start T]
// [--developer]:
// the local storage, lobby and slot game server on 127.0.0.1. Prints "http://127.0.0.1:PORT/" as its first line, logs
// one line per request to standard error, and serves until SIGINT or SIGTERM.
#include "engine/runtime/BuildPaths.h"
#include "tools/devserver/DevServer.h"

#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace {

// A signal handler may portably write little more than a volatile sig_atomic_t, so it sets this
// flag and the real shutdown work runs in main, outside the handler.
volatile std::sig_atomic_t stopRequested = 0;
void RequestStop(int) { stopRequested = 1; }

// A printf format, not plain text: PrintUsage fills its single %s with the default data folder, so
// a literal percent sign added here must be doubled.
constexpr const char* kUsage =
    "usage: devserver [--port P] [--content DIR] [--bundles DIR] [--data-dir DIR] [--db FILE] [--slot-seed N] "
    "[--clock-start T] [--developer]\n"
    "  --port P        port on 127.0.0.1 (0, the default: a free one)\n"
    "  --content DIR   the content folder (storage files, lobby data)\n"
    "  --bundles DIR   the packed bundles\n"
    "  --data-dir DIR  where the player store lives (devserver.sqlite; default %s)\n"
    "  --db FILE       the player store file itself\n"
    "  --slot-seed N   the slot rounds draw from a repeatable source seeded with N\n"
    "  --slot-seed GAME=N  that game's rounds draw from a repeatable source of their own\n"
    "  --clock-start T the server's clock starts at T (seconds since the epoch) and runs on from\n"
    "                  there (default: the wall clock)\n"
    "  --developer     answer the developer hooks (/_devserver/..., the slot server's developer\n"
    "                  service), which set a player's credit, level, clock or next round and the\n"
    "                  server's replies from outside (development runs and tours only)\n";

void PrintUsage(std::FILE* to) { std::fprintf(to, kUsage, engine::BuildPaths::DevServerData().c_str()); }

// Read only once no branch in main has matched, to tell a known option at the end of the line from
// an unknown one. An option that takes a value needs an entry here as well as its branch, or
// leaving out its value is reported as an unknown option.
constexpr std::string_view kValueOptions[] = {"--port", "--content",   "--bundles",    "--data-dir",
                                              "--db",   "--slot-seed", "--clock-start"};

}  // namespace

// Exit codes: 0 after --help or a requested stop, 2 for a bad command line, 1 when the server
// cannot be built or cannot listen.
int main(int argc, char** argv) {
    devserver::DevServer::Options options{engine::BuildPaths::Content(), engine::BuildPaths::Bundles(), 0, {}, {}};
    std::filesystem::path dataDir = engine::BuildPaths::DevServerData();
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Guards each argv[++i] below against running past the last argument.
        const bool hasValue = i + 1 < argc;
        if (arg == "--port" && hasValue) {
            char* end = nullptr;
            const long port = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || port < 0 || port > 65535) {
                std::fprintf(stderr, "devserver: bad port %s\n", argv[i]);
                return 2;
            }
            options.port = static_cast<int>(port);
        } else if (arg == "--content" && hasValue) {
            options.contentDir = argv[++i];
        } else if (arg == "--bundles" && hasValue) {
            options.bundleDir = argv[++i];
        } else if (arg == "--data-dir" && hasValue) {
            dataDir = argv[++i];
        } else if (arg == "--db" && hasValue) {
            options.dbFile = argv[++i];
        } else if (arg == "--slot-seed" && hasValue) {
            // N, or GAME=N for a game with a stream of its own.
            const std::string value = argv[++i];
            // Split at the first equals sign: "lucky=7" gives game "lucky" and number "7", while a
            // plain "7" leaves the game empty, which selects the server-wide seed further down.
            const size_t equals = value.find('=');
            const std::string game = equals == std::string::npos ? std::string() : value.substr(0, equals);
            const std::string number = equals == std::string::npos ? value : value.substr(equals + 1);
            char* end = nullptr;
            const unsigned long long seed = std::strtoull(number.c_str(), &end, 10);
            // strtoull accepts a minus sign and wraps the value round, so "-1" has to be refused
            // by its first character. "lucky=" fails for its empty number and "=7" for its empty
            // game.
            if (*end != '\0' || number.empty() || number[0] == '-' || (equals != std::string::npos && game.empty())) {
                std::fprintf(stderr, "devserver: bad slot seed %s\n", argv[i]);
                return 2;
            }
            // Both forms may be given together; repeating one for the same target keeps the last
            // value.
            if (game.empty())
                options.slotSeed = seed;
            else
                options.gameSlotSeeds[game] = seed;
        } else if (arg == "--clock-start" && hasValue) {
            char* end = nullptr;
            const long long start = std::strtoll(argv[++i], &end, 10);
            // Empty text also leaves end at a terminating zero, so the comparison with the
            // argument's start is what catches a value without digits.
            if (*end != '\0' || end == argv[i] || start < 0) {
                std::fprintf(stderr, "devserver: bad clock start %s\n", argv[i]);
                return 2;
            }
            options.clockStart = start;
        } else if (arg == "--developer") {
            options.developer = true;
        } else if (arg == "--help") {
            PrintUsage(stdout);
            return 0;
        } else {
            const bool takesValue =
                std::find(std::begin(kValueOptions), std::end(kValueOptions), arg) != std::end(kValueOptions);
            // No branch advanced i, so argv[i] is still the option's own name; both formats take
            // exactly that one string.
            std::fprintf(stderr, takesValue ? "devserver: %s needs a value\n" : "devserver: unknown option %s\n",
                         argv[i]);
            PrintUsage(stderr);
            return 2;
        }
    }
    // Settled after the loop so that --db wins over --data-dir in whichever order they come.
    if (options.dbFile.empty()) options.dbFile = dataDir / "devserver.sqlite";
    // Log lines go to standard error, which leaves standard output to the address line.
    options.log = [](const std::string& line) { std::fprintf(stderr, "devserver: %s\n", line.c_str()); };

    // The optional lets construction happen inside the try block while the server itself lives on
    // to the end of main.
    std::optional<devserver::DevServer> server;
    try {
        server.emplace(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "devserver: %s\n", e.what());
        return 1;
    }
    int port = -1;
    try {
        port = server->Start();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "devserver: %s\n", e.what());
        return 1;
    }
    // Start reports failure in two ways: an exception, handled above, or a negative port, taken
    // here as a failure to listen.
    if (port < 0) {
        std::fprintf(stderr, "devserver: cannot listen on 127.0.0.1:%d (is another program listening on it?)\n",
                     options.port);
        return 1;
    }
    std::printf("%s\n", server->BaseUrl().c_str());
    // Standard output is usually fully buffered when it is a pipe, so without the flush a program
    // waiting for the address would not see it while the server runs.
    std::fflush(stdout);
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    while (!stopRequested) pause();
    server->Stop();
    return 0;
}
