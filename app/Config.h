#pragma once

#include "net/transport/GamePlatform.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class NetMode { Debug = 0, Version = 1 };
enum class ServerType { None = 0, Develop = 1, Pro = 2, SUBMIT = 3, QA = 4 };

// One address per server environment.
struct ServerPath {
    std::string pro, dev, qa, submit;
};
using Storagepath = ServerPath;
using SlotGamePath = ServerPath;

// The service setting downloaded for this app version.
struct ServiceSetting {
    std::string clearcache;
    int32_t fbrewards = 0;
    ServerPath serverpath;
    Storagepath storagepath;
    SlotGamePath slotgamepath;
    std::string bingogamebundlepath;
    std::string submit;
    bool isoldversion = false;
    std::string apppath;

    // Reads the file's envelope {"serviceSetting": {...}}; a missing key leaves its member empty.
    // Throws std::invalid_argument on text that is not such a JSON object, or whose
    // "serviceSetting" is missing or no object.
    static ServiceSetting FromResponseJson(std::string_view text);
};

// The app's built-in settings and the addresses of the current server environment.
class Config {
public:
    static constexpr const char* DefaultTitleStr = "Confirm";
    static constexpr const char* DefaultEnterStr = "Confirm";
    static constexpr const char* DefaultCancelStr = "Cancel";
    static constexpr const char* Version = "1.1.10";
    static inline std::string SideVersion;
    static constexpr GamePlatform Platform = GamePlatform::Google;
    static constexpr NetMode NetMode_ = NetMode::Version;
    static constexpr int32_t GameFps = 30;
    static inline std::optional<ServiceSetting> LobbyInitSetting;
    static constexpr int32_t SleepTimeOut = -1;

    // The environment the login stage chose; Pro until it says otherwise.
    static ServerType CurrentServer();
    static void SetCurrentServer(ServerType type);

    // Empty while no service setting has been downloaded.
    static std::string LobbyServerPath();
    // The lobby server that `setting` names for the current environment.
    static std::string LobbyServerPath(const ServiceSetting& setting);
    static std::string SlotGameServerPath();
    static std::string StoragePath();

    // "ServiceSetting/service_setting_1-1-10.json?v=<seconds>".
    static std::string ServiceSettingFile(int64_t localSeconds);
    // The same for any version: every "." becomes "-", whatever the number of parts.
    static std::string ServiceSettingFile(int64_t localSeconds, std::string_view version);
    // The store the service setting is downloaded from, ending with "/": "ServiceSettingHost" of
    // settings/lobby.json, or the host set in its place (the program's --server).
    static std::string ServiceSettingHost();
    static void SetServiceSettingHost(std::string host);
    static std::string ServiceSettingUrl(int64_t localSeconds) {
        return ServiceSettingHost() + ServiceSettingFile(localSeconds);
    }
};
