#pragma once

#include <httplib.h>

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace devserver {

// The local stand-in for the storage server (and, later, the lobby and slot servers): real HTTP on
// 127.0.0.1. Requests go through a route table, first match wins; the query ("?v=...") never
// takes part in matching.
class DevServer {
public:
    struct Options {
        std::filesystem::path contentDir;  // content/: storage files below content/storage
        std::filesystem::path bundleDir;   // the packed bundles (build/bundles)
        int port = 0;                      // 0: a free port
    };
    using Handler = std::function<void(const httplib::Request&, httplib::Response&, const std::smatch&)>;
    struct Route {
        std::string method;
        std::regex path;
        Handler handler;
    };

    explicit DevServer(Options options);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Adds a route after the ones already there (call before Start).
    void AddRoute(std::string method, const std::string& pattern, Handler handler);
    // Binds 127.0.0.1 and serves on a thread; returns the port, or -1 when it cannot bind.
    int Start();
    void Stop();
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    // The path of every request answered so far, in order (without its query).
    std::vector<std::string> Requests() const;

    // A file below root named by a request path: none for an absolute path, a ".." segment, or a
    // file that is not there.
    static std::optional<std::filesystem::path> FileBelow(const std::filesystem::path& root, std::string_view relative);

private:
    void AddStorageRoutes();
    void Dispatch(const httplib::Request& request, httplib::Response& response);
    static bool SendFile(const std::filesystem::path& file, httplib::Response& response);

    Options options_;
    std::vector<Route> routes_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;  // GUARDED_BY(mutex_)
};

}  // namespace devserver
