#pragma once

#include "engine/runtime/ThreadAnnotations.h"
#include "tools/devserver/HttpServer.h"
#include "tools/devserver/LobbyService.h"
#include "tools/devserver/SlotService.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace devserver {

// The local stand-in for the storage and lobby servers: real HTTP on 127.0.0.1. Requests go through
// a route table, first match wins; the query ("?v=...") never takes part in matching. Lobby
// methods are POSTs to "<Service>/<Method>" under any path; the service setting names this server
// for every address.
class DevServer {
public:
    struct Options {
        std::filesystem::path contentDir;  // content/: storage files below content/storage
        std::filesystem::path bundleDir;   // the packed bundles (build/bundles)
        int port = 0;                      // 0: a free port
        std::filesystem::path dbFile;      // the player store; empty: in memory
        // Receives one line per request (method, path, HTTP status, lobby status); none: silent.
        std::function<void(const std::string&)> log;
        // What a client may take of the server (tests set them short):
        std::chrono::milliseconds readTimeout{10000};     // a whole request, from connecting to its body's end
        std::chrono::milliseconds idleTimeout{5000};      // a stall before the first byte, between bytes, in the answer
        std::chrono::milliseconds headTimeout{3000};      // a request's line and headers, from connecting
        std::chrono::milliseconds sendTimeout{30000};     // an answer, for the client to take it whole
        size_t maxConnections = 512;                      // open at once; the ones beyond are answered 503
        size_t maxServing = 64;                           // served at once, once their heads are whole
        size_t maxBodyBytes = size_t{1} << 20;            // a longer body is answered 413
        std::optional<uint64_t> slotSeed = std::nullopt;  // the slot rounds' draws repeat; none: the secure source
        // Games whose draws come from a repeatable stream of their own, seeded so, by machine type.
        std::map<std::string, uint64_t> gameSlotSeeds = {};
        // The developer hooks, which set a player's credit, level, clock or next slot round and
        // the server's replies from outside (DeveloperHooks()): for development runs and tests
        // only, never on by default. Off, each answers 403 and changes nothing.
        bool developer = false;
        // The server's clock at start, in seconds since the epoch, running on from there; none:
        // the wall clock.
        std::optional<int64_t> clockStart = std::nullopt;
        // A clock start at noon (2026-12-30 12:00 UTC), for runs that must not see a day turn.
        static constexpr int64_t kNoonClockStart = 1798632000;
        // How many of the newest request paths Requests() keeps, for tests that look at them; 0
        // (the default): none, so a long run holds no memory for them.
        size_t keptRequests = 0;
    };
    using Handler = std::function<void(const httplib::Request&, httplib::Response&, const std::smatch&)>;
    struct Route {
        std::string method;
        std::regex path;
        Handler handler;
    };

    // Throws when the lobby content or the player store cannot be read.
    explicit DevServer(Options options);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Adds a route after the ones already there (call before Start). Routes match the request's
    // path with empty and "." segments dropped and ".." ones applied, once.
    void AddRoute(std::string method, const std::string& pattern, Handler handler,
                  std::regex::flag_type flags = std::regex::ECMAScript);
    // Binds 127.0.0.1 and serves on a thread; returns the port, or -1 when it cannot bind. Throws
    // std::runtime_error when the system cannot start the server's threads.
    int Start();
    void Stop();
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    // The paths of the newest requests answered (Options::keptRequests of them), oldest first,
    // without their query.
    std::vector<std::string> Requests() const;
    LobbyService& Lobby() { return lobby_; }

    // Members that replace the service setting's own in every download from now on (for tests of
    // the version gate or the store-review environment); an empty object restores the file's.
    void OverrideServiceSetting(lobbyrecord::Json members);

    // The service setting with `overrides` applied and every server address moved to `baseUrl`
    // (paths kept). Throws nlohmann's exceptions on text that is no service setting.
    static std::string RewriteServiceSetting(const std::string& text, const std::string& baseUrl,
                                             const lobbyrecord::Json& overrides = lobbyrecord::Json::object());

    // A file below root named by a request path: none for an absolute path, a ".." segment, or a
    // file that is not there.
    static std::optional<std::filesystem::path> FileBelow(const std::filesystem::path& root, std::string_view relative);

private:
    // A route of the server's own: its method, path pattern and handler.
    struct NamedRoute {
        const char* method;
        const char* pattern;
        void (DevServer::*handler)(const httplib::Request& request, httplib::Response& response,
                                   const std::smatch& match);
    };
    // The developer hooks, all behind Options::developer; the first routes, so that no other takes
    // their paths.
    static const std::vector<NamedRoute>& DeveloperHooks();
    // The slot game server, the service setting and the lobby methods, in matching order.
    static const std::vector<NamedRoute>& LobbyRoutes();
    // The packed bundles and the storage files, the last routes: the last takes any path.
    static const std::vector<NamedRoute>& StorageRoutes();
    void AddNamedRoutes(const std::vector<NamedRoute>& routes);
    void AddDeveloperHooks();
    // A developer's path on a server without --developer: answered 403, changing nothing.
    void AddRefusedHook(const std::string& method, const std::string& pattern,
                        std::regex::flag_type flags = std::regex::ECMAScript);

    void ProvokeStatusHook(const httplib::Request& request, httplib::Response& response, const std::smatch&);
    void ClockHook(const httplib::Request& request, httplib::Response& response, const std::smatch&);
    void CreditHook(const httplib::Request& request, httplib::Response& response, const std::smatch&);
    void ReplyPatchHook(const httplib::Request& request, httplib::Response& response, const std::smatch&);
    void LevelHook(const httplib::Request& request, httplib::Response& response, const std::smatch&);
    void ServiceSettingHook(const httplib::Request& request, httplib::Response& response, const std::smatch&);
    void UnknownHook(const httplib::Request& request, httplib::Response& response, const std::smatch&);
    void SetOnceRngHook(const httplib::Request& request, httplib::Response& response, const std::smatch& match);
    void SlotMessage(const httplib::Request& request, httplib::Response& response, const std::smatch&);
    void ServiceSettingFile(const httplib::Request& request, httplib::Response& response, const std::smatch& match);
    void LobbyMethod(const httplib::Request& request, httplib::Response& response, const std::smatch& match);
    void TableBundle(const httplib::Request& request, httplib::Response& response, const std::smatch& match);
    void PackedBundle(const httplib::Request& request, httplib::Response& response, const std::smatch& match);
    void StorageFile(const httplib::Request& request, httplib::Response& response, const std::smatch& match);
    // The player a developer order is for: the one whose token the request carries, which an
    // "ssid" in the order, if given, must name. 0, with the refusal answered, when there is none.
    int64_t OrderedPlayer(const httplib::Request& request, const nlohmann::json& order, httplib::Response& response,
                          const std::string& what);
    void Dispatch(const httplib::Request& request, httplib::Response& response);
    static bool SendFile(const std::filesystem::path& file, httplib::Response& response);

    Options options_;
    LobbyService lobby_;
    SlotService slot_;
    std::vector<Route> routes_;
    HttpServer server_;
    std::thread thread_;
    int port_ = -1;
    mutable engine::Mutex mutex_;
    std::deque<std::string> requests_ GUARDED_BY(mutex_);  // also guards calls of options_.log
    lobbyrecord::Json settingOverrides_ GUARDED_BY(mutex_) = lobbyrecord::Json::object();
};

}  // namespace devserver
