#include "tools/devserver/DevServer.h"

#include "tools/devserver/services/BugReportService.h"
#include "tools/devserver/services/DailyTimeRewards.h"
#include "tools/devserver/services/InGameJackpotService.h"
#include "tools/devserver/services/RequestGateway.h"
#include "tools/devserver/services/RewardFeatures.h"
#include "tools/devserver/services/ServiceTokenServer.h"
#include "tools/devserver/services/SocialService.h"
#include "tools/devserver/services/TranslationService.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

namespace devserver {

namespace {

// Set on lobby replies, so that the request log can show the lobby status beside the HTTP one.
constexpr const char* kLobbyStatusHeader = "X-Lobby-Status";
// The highest level a test may give a player.
constexpr int64_t kMaxOrderedLevel = 1000;

// The address with its scheme, host and port replaced by the base's; an address without them
// becomes the base itself.
std::string MoveToBase(const std::string& address, const std::string& baseUrl) {
    const size_t scheme = address.find("://");
    if (scheme == std::string::npos) return baseUrl;
    const size_t path = address.find('/', scheme + 3);
    if (path == std::string::npos) return baseUrl;
    return baseUrl.substr(0, baseUrl.size() - 1) + address.substr(path);
}

// The path the routes read: empty and "." segments dropped and ".." ones applied (none above the
// root), so that a route, a refusal above all, reads each path as the one it stands for. Once:
// what the HTTP library decoded is not decoded again ("%252e" stays the name "%2e").
std::string RoutedPath(const std::string& path) {
    if (!path.starts_with('/')) return path;
    std::vector<std::string_view> segments;
    const std::string_view text(path);
    bool endsInFolder = false;
    for (size_t start = 1; start <= text.size();) {
        const size_t end = std::min(text.find('/', start), text.size());
        const std::string_view segment = text.substr(start, end - start);
        endsInFolder = segment.empty() || segment == "." || segment == "..";
        if (segment == "..") {
            if (!segments.empty()) segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = end + 1;
    }
    std::string routed;
    for (const std::string_view segment : segments) routed.append("/").append(segment);
    if (routed.empty() || endsInFolder) routed += '/';
    return routed;
}

}  // namespace

// Room for the request line and headers beside the largest body.
constexpr size_t kHeadBytes = 65536;

DevServer::DevServer(Options options)
    : options_(std::move(options)),
      lobby_(options_.contentDir, options_.dbFile),
      slot_(options_.contentDir, lobby_, options_.slotSeed, options_.gameSlotSeeds),
      server_({.readTimeout = options_.readTimeout,
               .idleTimeout = options_.idleTimeout,
               .headTimeout = options_.headTimeout,
               .sendTimeout = options_.sendTimeout,
               .maxConnections = options_.maxConnections,
               .maxServing = options_.maxServing,
               .maxRequestBytes = options_.maxBodyBytes + kHeadBytes}) {
    if (options_.clockStart) lobby_.StartClockAt(*options_.clockStart);
    AddDailyTimeRewardMethods(lobby_, options_.contentDir, options_.slotSeed);
    AddRewardFeatureMethods(lobby_, options_.contentDir, options_.slotSeed);
    AddDeveloperHooks();
    // Services beside the lobby's own, each from its file in services/.
    AddBugReportRoute(*this, options_.dbFile);
    AddRequestGatewayRoute(*this);
    // Its players, made without a lobby login, play every title and bet: a developer's, as the hooks are.
    if (options_.developer)
        AddServiceTokenRoutes(*this);
    else
        AddRefusedHook("POST", kServiceTokenPaths, kServiceTokenPathFlags);
    AddTranslationRoute(*this, options_.contentDir);
    AddSocialMethods(lobby_, options_.contentDir);
    AddInGameJackpotMethods(lobby_, options_.contentDir);
    AddNamedRoutes(LobbyRoutes());
    AddNamedRoutes(StorageRoutes());
    server_.set_payload_max_length(options_.maxBodyBytes);
    server_.Get(R"(/.*)",
                [this](const httplib::Request& request, httplib::Response& response) { Dispatch(request, response); });
    server_.Post(R"(/.*)",
                 [this](const httplib::Request& request, httplib::Response& response) { Dispatch(request, response); });
    // The client asks for some files with a doubled "?v=" query ("config.json?v=1?v=1"). The HTTP
    // library refuses a second "?" while parsing (400) but has read the method and path by then,
    // so such a request is routed here as it would be with one query.
    server_.set_error_handler(
        httplib::Server::HandlerWithResponse([this](const httplib::Request& request, httplib::Response& response) {
            if (response.status != 400 || request.path.empty() ||
                std::count(request.target.begin(), request.target.end(), '?') < 2)
                return httplib::Server::HandlerResponse::Unhandled;
            response.status = 200;
            Dispatch(request, response);
            return httplib::Server::HandlerResponse::Handled;
        }));
}

DevServer::~DevServer() { Stop(); }

void DevServer::AddRoute(std::string method, const std::string& pattern, Handler handler, std::regex::flag_type flags) {
    routes_.push_back({std::move(method), std::regex(pattern, flags), std::move(handler)});
}

void DevServer::OverrideServiceSetting(lobbyrecord::Json members) {
    engine::MutexLock lock(mutex_);
    settingOverrides_ = std::move(members);
}

std::string DevServer::RewriteServiceSetting(const std::string& text, const std::string& baseUrl,
                                             const lobbyrecord::Json& overrides) {
    lobbyrecord::Json file = lobbyrecord::Json::parse(text);
    lobbyrecord::Json& setting = file.at("serviceSetting");
    for (const auto& [key, value] : overrides.items()) setting[key] = value;
    for (const char* group : {"serverpath", "storagepath", "slotgamepath"}) {
        lobbyrecord::Json& paths = setting[group];
        for (const char* environment : {"pro", "dev", "qa", "submit"})
            paths[environment] = MoveToBase(paths.value(environment, std::string()), baseUrl);
    }
    setting["bingogamebundlepath"] = MoveToBase(setting.value("bingogamebundlepath", std::string()), baseUrl);
    return file.dump(1);
}

// The developer hooks: test control from outside, each answered only on a server started with
// Options::developer (`devserver --developer`).
const std::vector<DevServer::NamedRoute>& DevServer::DeveloperHooks() {
    static const std::vector<NamedRoute> hooks = {
        {"POST", R"(/_devserver/ProvokeStatus)", &DevServer::ProvokeStatusHook},
        {"POST", R"(/_devserver/Clock)", &DevServer::ClockHook},
        {"POST", R"(/_devserver/Credit)", &DevServer::CreditHook},
        {"POST", R"(/_devserver/ReplyPatch)", &DevServer::ReplyPatchHook},
        {"POST", R"(/_devserver/Level)", &DevServer::LevelHook},
        {"POST", R"(/_devserver/ServiceSetting)", &DevServer::ServiceSettingHook},
        {"POST", R"(/_devserver/.*)", &DevServer::UnknownHook},
        {"GET", R"(/_devserver/.*)", &DevServer::UnknownHook},
        // The slot server's developer service, under whatever base path the game's server address
        // holds: the member id, the machine and the next round's numbers as JSON text, all in the path.
        {"GET", R"(.*/DeveloperSerivce/setOnceRng/([^/]+)/([^/]+)/(.+))", &DevServer::SetOnceRngHook},
    };
    return hooks;
}

const std::vector<DevServer::NamedRoute>& DevServer::LobbyRoutes() {
    static const std::vector<NamedRoute> routes = {
        // The slot game server, under whatever base path the game's server address holds; before
        // the lobby's methods, whose route would take it for one.
        {"POST", R"(.*/ServerService/postMessage)", &DevServer::SlotMessage},
        // The service setting of an app version, with every server address pointing here.
        {"GET", R"(/+ServiceSetting/(service_setting_[0-9A-Za-z\-]+\.json))", &DevServer::ServiceSettingFile},
        // A lobby method: the last two path segments name it, whatever base path the client uses.
        {"POST", R"(.*/([A-Za-z0-9_]+/[A-Za-z0-9_]+))", &DevServer::LobbyMethod},
    };
    return routes;
}

const std::vector<DevServer::NamedRoute>& DevServer::StorageRoutes() {
    static const std::vector<NamedRoute> routes = {
        // A table bundle: tables/<name>_Android.vexpak is the packed folder content/bundles/table_<name>.
        {"GET", R"(/tables/([A-Za-z0-9_]+)_Android\.vexpak)", &DevServer::TableBundle},
        // Any packed bundle by its folder name.
        {"GET", R"(/bundles/([A-Za-z0-9_.\-]+))", &DevServer::PackedBundle},
        // Everything else.
        {"GET", R"(/(.+))", &DevServer::StorageFile},
    };
    return routes;
}

void DevServer::AddNamedRoutes(const std::vector<NamedRoute>& routes) {
    for (const NamedRoute& route : routes)
        AddRoute(
            route.method, route.pattern,
            [this, handler = route.handler](const httplib::Request& request, httplib::Response& response,
                                            const std::smatch& match) { (this->*handler)(request, response, match); });
}

void DevServer::AddDeveloperHooks() {
    if (options_.developer) return AddNamedRoutes(DeveloperHooks());
    // Off, a hook's path is still taken, so that no other route answers it as something else.
    for (const NamedRoute& hook : DeveloperHooks()) AddRefusedHook(hook.method, hook.pattern);
}

void DevServer::AddRefusedHook(const std::string& method, const std::string& pattern, std::regex::flag_type flags) {
    AddRoute(
        method, pattern,
        [](const httplib::Request&, httplib::Response& response, const std::smatch&) {
            response.status = 403;
            response.set_content("the developer hooks are off: start the devserver with --developer\n", "text/plain");
        },
        flags);
}

void DevServer::UnknownHook(const httplib::Request& request, httplib::Response& response, const std::smatch&) {
    response.status = 404;
    response.set_content("no developer hook " + request.method + " " + request.path + "\n", "text/plain");
}

void DevServer::SetOnceRngHook(const httplib::Request& request, httplib::Response& response, const std::smatch& match) {
    const SlotService::DeveloperReply reply =
        slot_.SetOnceRng(request.get_header_value("Authorization"), match[1].str(), match[2].str(), match[3].str());
    response.status = reply.httpStatus;
    response.set_content(reply.body, "application/json");
}

void DevServer::SlotMessage(const httplib::Request& request, httplib::Response& response, const std::smatch&) {
    const LobbyReply reply = slot_.Handle(request.get_header_value("Authorization"), request.body);
    response.status = reply.httpStatus;
    response.set_header(kLobbyStatusHeader, std::to_string(reply.statuscode));
    response.set_content(reply.body, "application/json");
}

int64_t DevServer::OrderedPlayer(const httplib::Request& request, const nlohmann::json& order,
                                 httplib::Response& response, const std::string& what) {
    std::optional<int64_t> named;
    if (order.contains("ssid")) named = order.value("ssid", int64_t{0});
    const LobbyService::OrderedPlayer player =
        lobby_.PlayerOfOrder(request.get_header_value("Authorization"), named, what);
    if (player.ssid == 0) {
        response.status = player.httpStatus;
        response.set_content(player.refusal + "\n", "text/plain");
    }
    return player.ssid;
}

// {"method": "LoginService/Login", "statuscode": 1203, "times": 1} makes the next replies of that
// method carry the status (-1 and -2 fail the exchange, -3 answers no JSON).
void DevServer::ProvokeStatusHook(const httplib::Request& request, httplib::Response& response, const std::smatch&) {
    const auto order = LobbyService::ParseRequestJson(request.body);
    if (!order.is_object() || !order.contains("method") || !order["method"].is_string() ||
        !order.contains("statuscode") || !order["statuscode"].is_number_integer() ||
        (order.contains("times") && !order["times"].is_number_integer())) {
        response.status = 400;
        response.set_content("expected {\"method\": \"<Service>/<Method>\", \"statuscode\": <int>, \"times\": <int>}\n",
                             "text/plain");
        return;
    }
    const int64_t times = order.value("times", int64_t{1});
    const int64_t code = order["statuscode"].get<int64_t>();
    if (times < 1 || times > 1000 || code < INT32_MIN || code > INT32_MAX) {
        response.status = 400;
        response.set_content("times must be 1 to 1000 and statuscode a 32-bit integer\n", "text/plain");
        return;
    }
    lobby_.ProvokeStatus(order["method"].get<std::string>(), static_cast<int32_t>(code), static_cast<int>(times));
    response.set_content("{}", "application/json");
}

// {"advanceSeconds": 86400} moves the server's clock on for the player whose token the request
// carries (an "ssid", if given, must be that player's), so daily and timed features can be played
// through. Only in-process tests move everyone's (LobbyService).
void DevServer::ClockHook(const httplib::Request& request, httplib::Response& response, const std::smatch&) {
    const auto order = LobbyService::ParseRequestJson(request.body);
    constexpr int64_t kMostSeconds = int64_t{100} * 366 * 86400;
    const bool valid = order.is_object() && order.contains("advanceSeconds") &&
                       order["advanceSeconds"].is_number_integer() &&
                       (!order.contains("ssid") || order["ssid"].is_number_integer());
    const int64_t seconds = valid ? order["advanceSeconds"].get<int64_t>() : 0;
    if (!valid || seconds < 0 || seconds > kMostSeconds) {
        response.status = 400;
        response.set_content(
            "expected {\"advanceSeconds\": <0 to 100 years>, \"ssid\": <the token's player, optional>}\n",
            "text/plain");
        return;
    }
    const int64_t ssid = OrderedPlayer(request, order, response, "the clock moves");
    if (ssid == 0) return;
    lobby_.AdvanceClock(ssid, seconds);
    response.set_content(nlohmann::json{{"serverTime", lobby_.ServerNow(ssid)}}.dump(), "application/json");
}

// {"credit": 10} sets the credit of the player whose token the request carries, so a credit short
// of a bet can be played (an "ssid", if given, must be that player's).
void DevServer::CreditHook(const httplib::Request& request, httplib::Response& response, const std::smatch&) {
    const auto order = LobbyService::ParseRequestJson(request.body);
    const bool valid = order.is_object() && order.contains("credit") && order["credit"].is_number_integer() &&
                       (!order.contains("ssid") || order["ssid"].is_number_integer());
    const int64_t credit = valid ? order["credit"].get<int64_t>() : -1;
    if (credit < 0) {
        response.status = 400;
        response.set_content("expected {\"credit\": <0 or more>, \"ssid\": <the token's player, optional>}\n",
                             "text/plain");
        return;
    }
    const int64_t ssid = OrderedPlayer(request, order, response, "the credit is set");
    if (ssid == 0) return;
    lobby_.WithAccount(
        ssid, [&](PlayerStore& store, const PlayerAccount& account) { store.SetCredit(account.ssid, credit); });
    response.set_content(nlohmann::json{{"credit", credit}}.dump(), "application/json");
}

// {"method": "GameSettingService/GetGameSetting", "patch": {...}} answers that method's canned
// reply merge-patched (RFC 7386) from its next request on ({} undoes it), so a setting the shipped
// file lacks can be played.
void DevServer::ReplyPatchHook(const httplib::Request& request, httplib::Response& response, const std::smatch&) {
    auto order = LobbyService::ParseRequestJson(request.body);
    if (!order.is_object() || !order.contains("method") || !order["method"].is_string() || !order.contains("patch") ||
        !order["patch"].is_object()) {
        response.status = 400;
        response.set_content("expected {\"method\": \"<Service>/<Method>\", \"patch\": {...}}\n", "text/plain");
        return;
    }
    const std::string method = order["method"].get<std::string>();
    if (!lobby_.PatchReply(method, std::move(order["patch"]))) {
        response.status = 404;
        response.set_content(method + " has no canned reply to patch\n", "text/plain");
        return;
    }
    response.set_content("{}", "application/json");
}

// The signed-in player's level, with the experience toward the next one given (none unless told)
// and the level-up rewards up to it counted as paid, as though the player had played up to it.
void DevServer::LevelHook(const httplib::Request& request, httplib::Response& response, const std::smatch&) {
    const auto order = LobbyService::ParseRequestJson(request.body);
    const bool valid = order.is_object() && order.contains("level") && order["level"].is_number_integer();
    const int64_t level = valid ? order["level"].get<int64_t>() : 0;
    const bool expValid = valid && (!order.contains("exp") || order["exp"].is_number_unsigned());
    const int64_t exp = expValid && order.contains("exp") ? order["exp"].get<int64_t>() : 0;
    const bool ssidValid = !order.is_object() || !order.contains("ssid") || order["ssid"].is_number_integer();
    if (level < 1 || level > kMaxOrderedLevel || !expValid || exp < 0 || !ssidValid) {
        response.status = 400;
        response.set_content("expected {\"level\": <1 to " + std::to_string(kMaxOrderedLevel) +
                                 ">, \"exp\": <0 or more, optional>, \"ssid\": <the token's player, optional>}\n",
                             "text/plain");
        return;
    }
    const int64_t ssid = OrderedPlayer(request, order, response, "the level is set");
    if (ssid == 0) return;
    lobby_.WithAccount(ssid, [&](PlayerStore& store, const PlayerAccount& account) {
        store.SetProgress(account.ssid, static_cast<int32_t>(level), exp);
        store.SetFeatureState(account.ssid, "levelup", nlohmann::json{{"rewarded", level}}.dump());
    });
    response.set_content(nlohmann::json{{"level", level}}.dump(), "application/json");
}

// The members given replace the service setting's own until the next order.
void DevServer::ServiceSettingHook(const httplib::Request& request, httplib::Response& response, const std::smatch&) {
    auto members = LobbyService::ParseRequestJson(request.body);
    if (!members.is_object()) {
        response.status = 400;
        response.set_content("expected a JSON object of service-setting members, nested at most " +
                                 std::to_string(LobbyService::kMaxJsonDepth) + " deep\n",
                             "text/plain");
        return;
    }
    OverrideServiceSetting(std::move(members));
    response.set_content("{}", "application/json");
}

void DevServer::ServiceSettingFile(const httplib::Request&, httplib::Response& response, const std::smatch& match) {
    const auto file = FileBelow(options_.contentDir / "devserver" / "ServiceSetting", match[1].str());
    std::ifstream in;
    if (file) in.open(*file, std::ios::binary);
    if (!in.is_open()) {
        response.status = 404;
        return;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    lobbyrecord::Json overrides;
    {
        engine::MutexLock lock(mutex_);
        overrides = settingOverrides_;
    }
    try {
        response.set_content(RewriteServiceSetting(text, BaseUrl(), overrides), "application/json");
    } catch (const nlohmann::json::exception& e) {
        response.status = 500;
        response.set_content(file->filename().string() + " is no service setting: " + e.what() + "\n", "text/plain");
    }
}

void DevServer::LobbyMethod(const httplib::Request& request, httplib::Response& response, const std::smatch& match) {
    const LobbyReply reply = lobby_.Handle(match[1].str(), request.get_header_value("Authorization"), request.body);
    response.status = reply.httpStatus;
    response.set_header(kLobbyStatusHeader, std::to_string(reply.statuscode));
    if (!reply.body.empty()) response.set_content(reply.body, "application/json");
}

void DevServer::TableBundle(const httplib::Request&, httplib::Response& response, const std::smatch& match) {
    const auto file = FileBelow(options_.bundleDir, "table_" + match[1].str());
    if (!file || !SendFile(*file, response)) response.status = 404;
}

void DevServer::PackedBundle(const httplib::Request&, httplib::Response& response, const std::smatch& match) {
    const auto file = FileBelow(options_.bundleDir, match[1].str());
    if (!file || !SendFile(*file, response)) response.status = 404;
}

// The file of content/storage at the same path; failing that, the packed file at that path (the
// lobby bundles and their manifest config.json below StreamingAssets/AssetBundles/Android/);
// failing that, for a game's bundle (slotgames/<platform>/<name>, bingogames/<platform>/<name>),
// the packed bundle of that name. Any other missing file is missing: a picture asked for by a
// game's id is not that game.
void DevServer::StorageFile(const httplib::Request&, httplib::Response& response, const std::smatch& match) {
    const std::string path = match[1].str();
    auto file = FileBelow(options_.contentDir / "storage", path);
    if (!file) file = FileBelow(options_.bundleDir, path);
    static const std::regex gameBundle(R"((?:slotgames|bingogames)/[^/]+/([^/]+))");
    std::smatch game;
    if (!file && std::regex_match(path, game, gameBundle)) file = FileBelow(options_.bundleDir, game[1].str());
    if (!file || !SendFile(*file, response)) response.status = 404;
}

std::vector<std::string> DevServer::Requests() const {
    engine::MutexLock lock(mutex_);
    return {requests_.begin(), requests_.end()};
}

void DevServer::Dispatch(const httplib::Request& request, httplib::Response& response) {
    if (options_.keptRequests > 0) {
        engine::MutexLock lock(mutex_);
        if (requests_.size() == options_.keptRequests) requests_.pop_front();
        requests_.push_back(request.path);
    }
    // The file system and the C strings behind header values end a text at a NUL, so a value
    // holding one would stand for its shorter prefix.
    const auto hasNul = [](const std::string& text) { return text.find('\0') != std::string::npos; };
    if (hasNul(request.path) || std::any_of(request.headers.begin(), request.headers.end(),
                                            [&](const auto& h) { return hasNul(h.first) || hasNul(h.second); })) {
        response.status = 400;
        response.set_content("a NUL in the path or a header\n", "text/plain");
    } else if (const std::string path = RoutedPath(request.path);
               std::none_of(routes_.begin(), routes_.end(), [&](const Route& r) {
                   std::smatch match;
                   if (r.method != request.method || !std::regex_match(path, match, r.path)) return false;
                   r.handler(request, response, match);
                   return true;
               })) {
        response.status = 404;
    }
    if (response.status == -1) response.status = 200;  // what the HTTP library sends for an unset status
    if (!options_.log) return;
    // The path only: a query or a body may carry a token or a password.
    std::string line = request.method + " " + request.path + " " + std::to_string(response.status);
    if (response.has_header(kLobbyStatusHeader)) line += " " + response.get_header_value(kLobbyStatusHeader);
    engine::MutexLock lock(mutex_);
    options_.log(line);
}

std::optional<std::filesystem::path> DevServer::FileBelow(const std::filesystem::path& root,
                                                          std::string_view relative) {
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
    port_ = options_.port == 0 ? server_.bind_to_any_port("127.0.0.1")
                               : (server_.bind_to_port("127.0.0.1", options_.port) ? options_.port : -1);
    if (port_ < 0) return -1;
    server_.WidenBacklog();
    try {
        server_.PrepareServing();
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    } catch (const std::system_error& e) {
        throw std::runtime_error(std::string("cannot start the server's threads: ") + e.what());
    }
    while (!server_.is_running()) std::this_thread::yield();
    return port_;
}

void DevServer::Stop() {
    if (!thread_.joinable()) return;
    server_.stop();
    server_.CloseConnections();
    thread_.join();
}

}  // namespace devserver
