/*
 * Turns the downloaded service setting into the server and storage addresses for the chosen server
 * type, and builds the name and host that setting is fetched from. FromResponseJson parses the
 * reply into a ServiceSetting; the path getters then read it from LobbyInitSetting and pick one
 * entry by the current type. Until LobbyInitSetting is filled, those getters return an empty
 * string. The server type starts as Pro, so SetCurrentServer has to run before a path is asked for
 * if another is wanted.
 */
#include "app/Config.h"

#include "engine/runtime/Settings.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace {

ServerType& Current() {
    static ServerType type = ServerType::Pro;
    return type;
}

// A missing key and a value of another type both give an empty string, so one odd field does not
// reject the whole setting.
std::string ReadString(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

ServerPath ReadPath(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_object()) return {};
    // The values are positional, so their order must match the members of ServerPath.
    return {ReadString(*it, "pro"), ReadString(*it, "dev"), ReadString(*it, "qa"), ReadString(*it, "submit")};
}

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

ServiceSetting ServiceSetting::FromResponseJson(std::string_view text) {
    // With exceptions turned off, malformed text comes back as a discarded value, and the next
    // line reports it with the same exception type as a wrong shape.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) throw std::invalid_argument("service setting is not a JSON object");
    ServiceSetting setting;
    // Without the setting's object there is nothing to reach a server with: the same data error
    // as a body that does not read, so the download is offered again.
    auto body = root.find("serviceSetting");
    if (body == root.end() || !body->is_object())
        throw std::invalid_argument("service setting has no \"serviceSetting\" object");
    const nlohmann::json& s = *body;
    setting.clearcache = ReadString(s, "clearcache");
    if (auto it = s.find("fbrewards"); it != s.end() && it->is_number_integer()) setting.fbrewards = it->get<int32_t>();
    setting.serverpath = ReadPath(s, "serverpath");
    setting.storagepath = ReadPath(s, "storagepath");
    setting.slotgamepath = ReadPath(s, "slotgamepath");
    setting.bingogamebundlepath = ReadString(s, "bingogamebundlepath");
    setting.submit = ReadString(s, "submit");
    if (auto it = s.find("isoldversion"); it != s.end() && it->is_boolean()) setting.isoldversion = it->get<bool>();
    setting.apppath = ReadString(s, "apppath");
    return setting;
}

ServerType Config::CurrentServer() { return Current(); }
void Config::SetCurrentServer(ServerType type) { Current() = type; }

std::string Config::LobbyServerPath() { return LobbyInitSetting ? LobbyServerPath(*LobbyInitSetting) : std::string(); }

// Develop, SUBMIT and QA share the dev entry here, whereas StoragePath tells all four apart.
std::string Config::LobbyServerPath(const ServiceSetting& setting) {
    const ServerPath& path = setting.serverpath;
    switch (Current()) {
        case ServerType::Develop:
        case ServerType::SUBMIT:
        case ServerType::QA: return path.dev;
        default: return path.pro;
    }
}

std::string Config::SlotGameServerPath() {
    if (!LobbyInitSetting) return {};
    const SlotGamePath& path = LobbyInitSetting->slotgamepath;
    switch (Current()) {
        case ServerType::Develop:
        case ServerType::SUBMIT:
        case ServerType::QA: return path.dev;
        default: return path.pro;
    }
}

std::string Config::StoragePath() {
    if (!LobbyInitSetting) return {};
    const Storagepath& path = LobbyInitSetting->storagepath;
    std::string chosen;
    switch (Current()) {
        case ServerType::Develop: chosen = path.dev; break;
        case ServerType::SUBMIT: chosen = path.submit; break;
        case ServerType::QA: chosen = path.qa; break;
        default: chosen = path.pro; break;
    }
    // Version goes in with its dots: "a/{1}/b" with version 1.2 becomes "a/1.2/b".
    ReplaceAll(chosen, "{1}", Version);
    return chosen;
}

std::string Config::ServiceSettingFile(int64_t localSeconds) { return ServiceSettingFile(localSeconds, Version); }

std::string Config::ServiceSettingFile(int64_t localSeconds, std::string_view versionText) {
    std::string version(versionText);
    ReplaceAll(version, ".", "-");
    // Version 1.2.3 at second 1700000000 gives
    // "ServiceSetting/service_setting_1-2-3.json?v=1700000000"; the changing query keeps an
    // earlier cached copy from matching.
    return "ServiceSetting/service_setting_" + version + ".json?v=" + std::to_string(localSeconds);
}

std::string Config::ServiceSettingHost() {
    std::string host = engine::Settings::Value<std::string>("lobby", "ServiceSettingHost", "");
    // The file name has no leading slash, so the host must end in one; an empty host stays empty.
    if (!host.empty() && host.back() != '/') host += '/';
    return host;
}

// An override of the setting, so that whoever reads it finds the server given.
void Config::SetServiceSettingHost(std::string host) {
    engine::Settings::SetOverride("lobby", "ServiceSettingHost",
                                  host.empty() ? std::nullopt : std::optional<nlohmann::json>(std::move(host)));
}
