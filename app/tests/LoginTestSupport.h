/*
 * Gives sign-in tests two things: one function that puts process-wide state back to its start, and
 * an in-process HTTP server that plays the back end. A test builds the server, gives it a service
 * setting, then points the app at it. GET requests are looked up as files, POST requests as lobby
 * routes in a table of canned replies. Handlers run on the server's threads while the test changes
 * or reads the same tables, so one mutex guards those tables and a condition variable parks
 * requests on held routes.
 */
#pragma once

#include "app/AttributionHooks.h"
#include "app/Config.h"
#include "app/StartupRequestHooks.h"
#include "app/SystemStringSource.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/LobbyShellHooks.h"
#include "data/assets/DataTransfer.h"
#include "data/bundles/BingoGameConfig.h"
#include "data/bundles/CommonSourceManager.h"
#include "data/bundles/LobbyAssetBundleManager.h"
#include "data/bundles/PathSetting.h"
#include "data/bundles/SlotGameConfig.h"
#include "data/tables/GameSettings.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleCache.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Settings.h"
#include "engine/runtime/ThreadAnnotations.h"
#include "engine/tests/support/FixtureServer.h"
#include "net/WebService.h"
#include "ui/core/MessageManager.h"

#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace logintest {

// What a sign-in leaves in the process beyond the engine's objects: the books, the bundle managers,
// the data models, the hooks, the addresses and the preferences. A test that signs in ends with
// this, so the next one starts as a fresh run.
inline void ResetSignInState() {
    Config::SetServiceSettingHost("");
    MessageManager::ClearAllMessage();
    engine::Engine::Reset();
    *CommonSourceManager::Instance() = CommonSourceManager();
    // The table list is a static member, so assigning a new instance in the line before does not
    // touch it and it has to be emptied by itself.
    CommonSourceManager::tables = {};
    // These callbacks are static too. Setting them to null keeps the next test from calling into
    // something the last one installed.
    LobbyAssetBundleManager::getString = nullptr;
    LobbyAssetBundleManager::forceLogout = nullptr;
    LobbyAssetBundleManager::setResourceLoadingMask = nullptr;
    LobbyAssetBundleManager::Instance()->AssetBundleDatas.clear();
    // Both the loaded mark and the waiting mark go back to false, so neither a finished load nor
    // one cut short carries over.
    BingoGameConfig::IsLoaded = BingoGameConfig::SingleLoaderWaitingFlag = false;
    SlotGameConfig::IsLoaded = SlotGameConfig::SingleLoaderWaitingFlag = false;
    DataLoader::AddLoadRequest = nullptr;
    CSSettingsV3::Reset();
    GameSettings::Reset();
    GameDatasManager::Reset();
    Pellarine::Lobby::WebService::hooks() = {};
    LobbyShellHooks::Instance() = {};
    StartupRequestHooks::Instance() = {};
    AttributionHooks::Instance() = {};
    SystemStringSource::Lookup() = {};
    Config::LobbyInitSetting.reset();
    Config::SetCurrentServer(ServerType::Pro);
    PathSetting::storagePath.clear();
    PathSetting::bingoGameBundlePath.clear();
    PathSetting::streamingAssetsPath.clear();
    engine::AssetBundle::UnloadAllAssetBundles(true);
    engine::BundleCache::SetRoot({});
    engine::PlayerPrefs::Close();
}

// A loop-back stand-in for the service-setting store, the storage server and the lobby server:
// storage files come from content/storage and the packed bundles, as the devserver serves them;
// lobby routes answer with records shaped as net/DataStruct gives them. Every route's status and
// body can be replaced; every lobby request is recorded with its body.
class LobbyFixture {
public:
    // The defaults are filled in without the lock because the server starts in the constructor's
    // last line, so no handler can be reading them yet. The routes and the error handler are also
    // in place before the first request can arrive.
    explicit LobbyFixture(std::filesystem::path bundleDir) : bundleDir_(std::move(bundleDir)) {
        SetDefaults();
        server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { ServeFile(req, res); });
        server_.Post(".*", [this](const httplib::Request& req, httplib::Response& res) { ServeLobby(req, res); });
        // A doubled "?v=" query is refused by the server library after it has read the path.
        server_.set_error_handler(
            httplib::Server::HandlerWithResponse([this](const httplib::Request& req, httplib::Response& res) {
                // Takes over just the refusals caused by a second question mark, for instance
                // "/a.json?v=1?v=2", which has two in its target. Other errors, among them the
                // 404s set by the handlers below, go out unchanged.
                if (res.status != 400 || req.path.empty() || std::count(req.target.begin(), req.target.end(), '?') < 2)
                    return httplib::Server::HandlerResponse::Unhandled;
                // ServeFile sets a status on failure alone, so the 400 has to be cleared first or
                // a file that was found would still go out as an error.
                res.status = 200;
                ServeFile(req, res);
                return httplib::Server::HandlerResponse::Handled;
            }));
        port_ = testsupport::StartServer(server_, thread_);
    }
    ~LobbyFixture() {
        // A handler parked on a held route waits with no time limit, and stopping the server waits
        // for its handlers. Releasing first keeps the destructor from hanging.
        ReleaseHeld();
        testsupport::StopServer(server_, thread_);
    }

    // Uses the port found in the constructor and takes no lock, so it can be called while the
    // mutex is held, as SetServiceSetting does.
    std::string base() const { return testsupport::LoopbackUrl(port_); }

    // The body of the service setting; `isoldversion` and `submit` as given.
    void SetServiceSetting(bool isoldversion, const std::string& submit = "0.0.0") {
        // Until this or SetServiceSettingBody is called the setting is an empty string, which is
        // served with a success status. The addresses lead back to this server, apart from the
        // store link in "apppath". "bingogames/" is joined straight onto base(), so the slash
        // between them has to come from base().
        engine::MutexLock lock(mutex_);
        const std::string b = base();
        serviceSetting_ = R"({"serviceSetting":{"clearcache":"1","fbrewards":5000,)"
                          R"("serverpath":{"pro":")" +
                          b + R"(","dev":")" + b +
                          R"("},)"
                          R"("storagepath":{"pro":")" +
                          b + R"(","dev":")" + b + R"(","qa":")" + b + R"(","submit":")" + b +
                          R"("},)"
                          R"("slotgamepath":{"pro":")" +
                          b + R"("},"bingogamebundlepath":")" + b +
                          R"(bingogames/",)"
                          R"("submit":")" +
                          submit + R"(","isoldversion":)" + (isoldversion ? "true" : "false") +
                          R"(,"apppath":"https://store.pellarine.example/app"}})";
    }
    void SetServiceSettingBody(std::string body) {
        // Takes the text as it is, so a test can serve a setting that is malformed or lacks
        // members.
        engine::MutexLock lock(mutex_);
        serviceSetting_ = std::move(body);
    }
    // A lobby route's reply: a status and the members beside "retstatus".
    void Answer(const std::string& route, int32_t status, const std::string& members = "") {
        // The route has no leading slash. The status goes into the JSON body while the HTTP status
        // stays 200, and the members are raw JSON without outer braces or a leading comma, such as
        // "status":true.
        engine::MutexLock lock(mutex_);
        replies_[route] = {status, members};
    }
    void RemoveFile(const std::string& path) {
        // Matches the whole request path, so the same file asked for under another folder is still
        // served. There is no way to bring a path back within one fixture.
        engine::MutexLock lock(mutex_);
        missing_.push_back("/" + path);
    }
    // The route's requests are recorded and then get no answer until ReleaseHeld: a server that
    // has gone silent.
    void Hold(const std::string& route) {
        engine::MutexLock lock(mutex_);
        held_.push_back(route);
    }
    // The held requests are answered as any other, and no route is held any more.
    void ReleaseHeld() {
        {
            // The list is cleared under the mutex so that a handler between its check and its
            // sleep cannot miss the change. The inner block then ends the lock before the notify,
            // because a woken handler needs the mutex to go on.
            engine::MutexLock lock(mutex_);
            held_.clear();
        }
        released_.notify_all();
    }
    int Hits(const std::string& route) {
        // Requests are counted on arrival, so held ones and ones for unknown routes are included.
        // File requests are not.
        engine::MutexLock lock(mutex_);
        return static_cast<int>(std::count(lobbyRequests_.begin(), lobbyRequests_.end(), route));
    }
    std::vector<std::string> LobbyRequests() {
        engine::MutexLock lock(mutex_);
        return lobbyRequests_;
    }
    // Gives an empty string for a route that was not posted to, the same as for an empty body;
    // Hits tells the two apart. The lookup adds an entry for an unknown route, so the method
    // cannot be const.
    std::string LastBody(const std::string& route) {
        engine::MutexLock lock(mutex_);
        return bodies_[route];
    }

private:
    struct Reply {
        // The code placed in "retstatus", not an HTTP status.
        int32_t status = 1000;
        std::string members;
    };

    // Answers for a plain successful sign-in. Login and Refresh give different tokens, jwt-9c1d
    // and jwt-9c1e, so a test can tell which of them the app holds.
    void SetDefaults() REQUIRES(mutex_) {
        replies_["LoginService/CreateAccount"] = {
            1000, R"("account":"guest-7","password":"pw-7f3a","hasaccount":false,"ssid":7)"};
        replies_["LoginService/Login"] = {1000, R"("account":"guest-7","jwt":"jwt-9c1d","fbtoken":"","ssid":7)"};
        replies_["GameSettingService/GetGameSetting"] = {1000, R"("gameSetting":{"timeupdate":1,"limitmaxlevel":300})"};
        replies_["GameSettingService/GetServerTimeStamp"] = {1000, R"("timestamp":1767225600)"};
        replies_["LoginService/UpdateAvatorId"] = {1000, ""};
        replies_["BingoService/UpdateBingoBetAmount"] = {1000, ""};
        replies_["LoginService/GetAccountDetailInfo"] = {
            1000,
            R"("account":"guest-7","nickName":"Guest7","fbfirstreward":0,"exp":10,"lv":3,"avatarID":2,"iappackage":[])"};
        replies_["LoginService/GetAccountInfo"] = {1000, R"("userMoney":[[2,500],[1,30],[2,200]],"exp":10,"lv":3)"};
        replies_["MailService/GetMailList"] = {1000, R"("maillist":[[1,2]],"reFreshTimeStamp":60,"newMailFlag":true)"};
        replies_["LoginService/GetAvatorList"] = {1000, R"("avatorList":[1,2])"};
        replies_["RewardService/CheckLvReward"] = {1000, R"("status":true)"};
        replies_["LoginService/UpdateFBToken"] = {1000, R"("fbtoken":"fb-long-5e")"};
        replies_["jwtService/Refresh"] = {1000, R"("account":"guest-7","jwt":"jwt-9c1e")"};
    }

    void ServeLobby(const httplib::Request& req, httplib::Response& res) {
        const std::string route = req.path.substr(1);
        Reply reply;
        {
            // The request is recorded before the wait, so a test can see that a held request has
            // arrived. Waiting gives up the mutex, which lets other routes and the test carry on.
            engine::MutexLock lock(mutex_);
            lobbyRequests_.push_back(route);
            bodies_[route] = req.body;
            lock.Wait(released_,
                      [&]() REQUIRES(mutex_) { return std::find(held_.begin(), held_.end(), route) == held_.end(); });
            // The reply is looked up after the wait, so an Answer given while the route was held
            // is the one sent. It is copied out so that the body can be built without the lock.
            auto it = replies_.find(route);
            if (it == replies_.end()) {
                res.status = 404;
                return;
            }
            reply = it->second;
        }
        std::string body = R"({"retstatus":{"statuscode":)" + std::to_string(reply.status) + R"(,"statusMsg":""})";
        // With status 1000 and the member "status":true the body becomes
        // {"retstatus":{"statuscode":1000,"statusMsg":""},"status":true}. With no members the
        // comma is left out, which keeps the JSON valid.
        if (!reply.members.empty()) body += "," + reply.members;
        res.set_content(body + "}", "application/json");
    }

    void ServeFile(const httplib::Request& req, httplib::Response& res) {
        std::string path = req.path.substr(1);
        {
            engine::MutexLock lock(mutex_);
            // This check comes first, so RemoveFile can also take away the service setting itself.
            if (std::find(missing_.begin(), missing_.end(), req.path) != missing_.end()) {
                res.status = 404;
                return;
            }
            if (path.rfind("ServiceSetting/", 0) == 0) {
                // One setting file exists, the one for 1-1-10. A request for another version gets
                // a 404, as it would from a store that lacks it.
                if (path != "ServiceSetting/service_setting_1-1-10.json") {
                    res.status = 404;
                    return;
                }
                res.set_content(serviceSetting_, "application/json");
                return;
            }
        }
        // Table requests use another name than the folder of bundles. "tables/tips_Android.vexpak"
        // is 26 characters; without the 7 in front and the 15 behind, "tips" is left, and the file
        // looked for is "table_tips". The strict size test turns down a request with no name in
        // the middle.
        const std::string tablePrefix = "tables/", tableSuffix = "_Android.vexpak";
        std::optional<std::filesystem::path> file;
        if (path.rfind(tablePrefix, 0) == 0 && path.size() > tablePrefix.size() + tableSuffix.size() &&
            path.ends_with(tableSuffix))
            file = Below(bundleDir_, "table_" + path.substr(tablePrefix.size(),
                                                            path.size() - tablePrefix.size() - tableSuffix.size()));
        // The first match wins: the storage folder, then the bundle folder by full path, then the
        // bundle folder by last name alone, so "x/y/pack" can be met by "pack". A path without a
        // slash works too, since npos plus one is zero.
        if (!file) file = Below(engine::Settings::ContentDir() / "storage", path);
        if (!file) file = Below(bundleDir_, path);
        if (!file) file = Below(bundleDir_, path.substr(path.rfind('/') + 1));
        std::ifstream in(file.value_or(std::filesystem::path()), std::ios::binary);
        // Covers both a path that matched nothing and a file that was found but could not be
        // opened.
        if (!file || !in) {
            res.status = 404;
            return;
        }
        res.set_content(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()),
                        "application/octet-stream");
    }

    static std::optional<std::filesystem::path> Below(const std::filesystem::path& root, const std::string& relative) {
        // A leading slash has to be refused because joining an absolute path would replace the
        // root. Two dots are refused wherever they stand, even inside a name such as "a..b".
        if (relative.empty() || relative.find("..") != std::string::npos || relative.front() == '/')
            return std::nullopt;
        // The error code overload reports a missing or unreadable path as false instead of
        // throwing inside a server handler.
        std::error_code error;
        std::filesystem::path file = root / relative;
        if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
        return file;
    }

    // Set once in the constructor and then only read, so handlers use it without the mutex.
    std::filesystem::path bundleDir_;
    httplib::Server server_;
    std::thread thread_;
    // Written after the server has started, which is fine because the handlers do not read it;
    // base() does, on the caller's side.
    int port_ = 0;
    engine::Mutex mutex_;
    std::string serviceSetting_ GUARDED_BY(mutex_);
    std::map<std::string, Reply> replies_ GUARDED_BY(mutex_);
    std::vector<std::string> missing_ GUARDED_BY(mutex_);
    std::vector<std::string> lobbyRequests_ GUARDED_BY(mutex_);
    std::map<std::string, std::string> bodies_ GUARDED_BY(mutex_);
    std::vector<std::string> held_ GUARDED_BY(mutex_);
    std::condition_variable released_;
};

}  // namespace logintest
