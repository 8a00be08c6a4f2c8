// Runs the local bingo host headless on the engine clock: one title behind the loop-back server.
// The first line names the address it listens on; then one line per money event and relayed packet.
#include "bingo/base/BingoProtocol.h"
#include "bingo/host/BingoDummyServer.h"
#include "bingo/host/BingoFixtureGame.h"
#include "bingo/host/BingoGameServers.h"
#include "data/models/CSGameConfig.h"
#include "engine/device/Application.h"
#include "engine/loop/Engine.h"
#include "engine/runtime/Log.h"
#include "tools/ProgramParts.h"

#include <atomic>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace {
// The signal handlers only store this flag; the loops in main read it, so the shutdown itself runs
// in main and not inside a handler.
std::atomic<bool> stopRequested{false};
std::mutex outputMutex;

// Serves both as the relay trace and inside the money callbacks. The lock keeps each line whole if
// callers come from different threads, and std::endl flushes so a program reading through a pipe
// sees the line at once.
void Print(const std::string& line) {
    std::lock_guard lock(outputMutex);
    std::cout << line << std::endl;
}

// Accepts text only if the whole of it is one number in range: "12" gives 12, while "12x" stops at
// the x, short of the end, and gives nullopt. Empty text, a leading space, a leading "+" and an
// overflowing value also give nullopt.
template <class T>
std::optional<T> Number(std::string_view text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Returns the exit status 2 so that main can report and leave in one statement; status 1 is kept
// for a failure to listen.
int Usage(const std::string& problem) {
    std::cerr << "bingo-host: " << problem << "\n"
              << "usage: bingo-host (--title NAME | --fixture) [--credit N] [--port P] [--seconds S]\n";
    return 2;
}

std::string KnownTitles() {
    std::string names = "fixture";
    for (auto type : BingoGameServers::Registered()) {
        // The fixture is registered under ALL_GAME and already heads the list, so it is skipped
        // here.
        if (type != BingoProtocol::GameType::ALL_GAME) names += ", " + BingoProtocol::GameTypeName(type);
    }
    return names;
}
}  // namespace

int main(int argc, char** argv) {
    // Has to run before titles are listed or opened, since it registers their game servers.
    JoinProgramParts();
    std::string title;
    int64_t credit = 10000;
    // Stays -1 when no --port is given, which keeps it apart from an explicit 0.
    int port = -1;
    std::optional<double> seconds;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the next argument as the option's value and moves i onto it, so the loop then
        // steps past both. At the end of the line it gives nullopt and leaves i alone.
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        if (arg == "--fixture") {
            title = "fixture";
        } else if (arg == "--title") {
            auto v = value();
            if (!v) return Usage("--title needs a name");
            title = *v;
        } else if (arg == "--credit") {
            auto v = value();
            auto n = v ? Number<int64_t>(*v) : std::nullopt;
            if (!n || *n < 0) return Usage("--credit needs a whole number of 0 or more");
            credit = *n;
        } else if (arg == "--port") {
            auto v = value();
            auto n = v ? Number<int>(*v) : std::nullopt;
            if (!n || *n < 0 || *n > 65535) return Usage("--port needs a port from 0 to 65535");
            port = *n;
        } else if (arg == "--seconds") {
            auto v = value();
            auto n = v ? Number<double>(*v) : std::nullopt;
            // Written as a negated comparison so that "nan", which from_chars can parse, is
            // refused too; *n < 0 would be false for it.
            if (!n || !(*n >= 0)) return Usage("--seconds needs a number of 0 or more");
            seconds = *n;
        } else {
            return Usage("unknown argument " + std::string(arg));
        }
    }
    if (title.empty()) return Usage("no title given");

    // The fixture stands in under the id that no title uses.
    BingoProtocol::GameType type = BingoProtocol::GameType::ALL_GAME;
    // "--title fixture" ends up here just as --fixture does.
    if (title == "fixture") {
        BingoGameServers::Register(
            type, [](const GameServerParams& params) { return std::make_unique<Tormelis::BingoFixtureGame>(params); });
    } else {
        auto known = BingoProtocol::GameTypeFromName(title);
        if (!known) {
            std::cerr << "bingo-host: unknown title \"" << title << "\" (known: " << KnownTitles() << ")\n";
            return 2;
        }
        type = *known;
    }

    // Warnings and errors still get through, which the "see the log above" message below relies
    // on.
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    if (port >= 0) BingoDummyServer::SetListenPort(static_cast<uint16_t>(port));
    engine::Engine::UseRealClock();
    BingoDummyServer* host = BingoDummyServer::instance();
    if (!BingoDummyServer::withServer([](const KorvaneServer* server) { return server != nullptr; })) {
        std::cerr << "bingo-host: cannot listen (see the log above)\n";
        return 1;
    }
    try {
        host->SetGame(
            type, 1, credit, 0, Common::Data::CSGameConfig::TotalBetMax,
            [](int64_t v) { Print("lobby credit " + std::to_string(v)); },
            [](int64_t v) { Print("lobby rewards " + std::to_string(v)); },
            [](int64_t v) { Print("lobby exp " + std::to_string(v)); });
    } catch (const std::exception& e) {
        std::cerr << "bingo-host: title \"" << title << "\" cannot be opened: " << e.what()
                  << " (known: " << KnownTitles() << ")\n";
        // The host is already listening by now, so this exit has to disconnect it first.
        host->DisConnect();
        return 2;
    }
    // Asks for the bound port because the port variable may still be -1.
    Print("127.0.0.1:" + std::to_string(BingoDummyServer::BoundPort()));
    host->relayTrace = Print;

    std::signal(SIGINT, [](int) { stopRequested = true; });
    std::signal(SIGTERM, [](int) { stopRequested = true; });
    if (seconds) {
        engine::Engine::RunUntil([] { return stopRequested.load(); }, engine::RunLimit::Seconds(*seconds));
    } else {
        while (!stopRequested) engine::Engine::Tick();
    }
    host->DisConnect();
    host->relayTrace = nullptr;
    return 0;
}
