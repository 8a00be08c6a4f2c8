#include "tools/devserver/DevServer.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace devserver {

DevServer::DevServer(Options options) : options_(std::move(options)) {
    AddStorageRoutes();
    // One request per connection: an idle kept-alive connection would hold a worker thread for
    // seconds, and a client's parallel downloads could then wait behind it.
    server_.set_keep_alive_max_count(1);
    server_.Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) { Dispatch(request, response); });
    server_.Post(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) { Dispatch(request, response); });
    // The client asks for some files with a doubled "?v=" query ("config.json?v=1?v=1"). The HTTP
    // library refuses a second "?" while parsing (400) but has read the method and path by then,
    // so such a request is routed here as it would be with one query.
    server_.set_error_handler(httplib::Server::HandlerWithResponse([this](const httplib::Request& request,
                                                                           httplib::Response& response) {
        if (response.status != 400 || request.path.empty() || std::count(request.target.begin(), request.target.end(), '?') < 2)
            return httplib::Server::HandlerResponse::Unhandled;
        response.status = 200;
        Dispatch(request, response);
        return httplib::Server::HandlerResponse::Handled;
    }));
}

DevServer::~DevServer() { Stop(); }

void DevServer::AddRoute(std::string method, const std::string& pattern, Handler handler) {
    routes_.push_back({std::move(method), std::regex(pattern), std::move(handler)});
}

void DevServer::AddStorageRoutes() {
    // A table bundle: tables/<name>_Android.vexpak is the packed folder content/bundles/table_<name>.
    AddRoute("GET", R"(/tables/([A-Za-z0-9_]+)_Android\.vexpak)",
             [this](const httplib::Request&, httplib::Response& response, const std::smatch& match) {
                 const auto file = FileBelow(options_.bundleDir, "table_" + match[1].str());
                 if (!file || !SendFile(*file, response)) response.status = 404;
             });
    // Any packed bundle by its folder name.
    AddRoute("GET", R"(/bundles/([A-Za-z0-9_.\-]+))",
             [this](const httplib::Request&, httplib::Response& response, const std::smatch& match) {
                 const auto file = FileBelow(options_.bundleDir, match[1].str());
                 if (!file || !SendFile(*file, response)) response.status = 404;
             });
    // Everything else: the file of content/storage at the same path; failing that, the packed
    // file at that path (the lobby bundles and their manifest config.json below
    // StreamingAssets/AssetBundles/Android/); failing that, a packed bundle named by the last path
    // segment.
    AddRoute("GET", R"(/(.+))", [this](const httplib::Request&, httplib::Response& response, const std::smatch& match) {
        const std::string path = match[1].str();
        auto file = FileBelow(options_.contentDir / "storage", path);
        if (!file) file = FileBelow(options_.bundleDir, path);
        if (!file) file = FileBelow(options_.bundleDir, path.substr(path.rfind('/') + 1));
        if (!file || !SendFile(*file, response)) response.status = 404;
    });
}

std::vector<std::string> DevServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void DevServer::Dispatch(const httplib::Request& request, httplib::Response& response) {
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(request.path);
    }
    for (const Route& route : routes_) {
        std::smatch match;
        if (route.method == request.method && std::regex_match(request.path, match, route.path)) {
            route.handler(request, response, match);
            return;
        }
    }
    response.status = 404;
}

std::optional<std::filesystem::path> DevServer::FileBelow(const std::filesystem::path& root, std::string_view relative) {
    const std::filesystem::path path(relative);
    if (relative.empty() || path.is_absolute()) return std::nullopt;
    for (const auto& part : path)
        if (part == ".." || part == ".") return std::nullopt;
    std::filesystem::path file = root / path;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    return file;
}

bool DevServer::SendFile(const std::filesystem::path& file, httplib::Response& response) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    response.set_content(std::move(body), "application/octet-stream");
    return true;
}

int DevServer::Start() {
    port_ = options_.port == 0 ? server_.bind_to_any_port("127.0.0.1") : (server_.bind_to_port("127.0.0.1", options_.port) ? options_.port : -1);
    if (port_ < 0) return -1;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
    return port_;
}

void DevServer::Stop() {
    if (!thread_.joinable()) return;
    server_.stop();
    thread_.join();
}

}  // namespace devserver
