/*
 * Fills the configuration holders from the lobby settings and answers queries about game ids,
 * bundle folders and update flags. Section fetches one named object and Take copies one key of it
 * into one field; both turn failures into log warnings, so a missing entry leaves the field's
 * default. Each Values function builds its holder in a function-local static, so the settings are
 * read on the first call and later calls share that object. GameBundlePath takes BundleHost from
 * IPConfig while it is being built, so a later change to BundleHost does not reach it.
 */
#include "net/CommonVariable.h"

#include "engine/device/Application.h"
#include "engine/runtime/CheckedJson.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Settings.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Pellarine::Lobby {

namespace {

constexpr std::string_view kSettings = "lobby";

// The settings file's section, or an empty object when the file or the section is missing.
nlohmann::json Section(std::string_view name) {
    // Nothing derived from std::exception leaves this function; the caller gets an empty object,
    // in which Take finds no key.
    try {
        const engine::Settings::Document doc = engine::Settings::Get(kSettings);
        // A section that is not a JSON object counts as missing. The section is returned as a
        // copy, so it does not depend on doc staying alive.
        if (auto it = doc->find(std::string(name)); it != doc->end() && it->is_object()) return *it;
        engine::Log::Warning("CommonVariable", "settings lobby.json has no section " + std::string(name));
    } catch (const std::exception& e) {
        engine::Log::Warning("CommonVariable", e.what());
    }
    return nlohmann::json::object();
}

// A missing key is skipped silently, while an unreadable value is logged with its key. Either way
// the caller goes on to its next field, so one bad entry does not stop the rest from loading.
template <class T>
void Take(const nlohmann::json& section, const char* key, T& into) {
    auto it = section.find(key);
    if (it == section.end()) return;
    try {
        engine::checkedjson::ReadValue(*it, into);
    } catch (const std::exception& e) {
        engine::Log::Warning("CommonVariable", std::string("settings lobby.json: ") + key + ": " + e.what());
    }
}

}  // namespace

std::string CommonVariable::PlatformFolder() {
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::IPhonePlayer: return std::string(GameBundlePath::PlatformType_IOS);
        case engine::RuntimePlatform::Android: return std::string(GameBundlePath::PlatformType_Android);
        default: return std::string(GameBundlePath::PlatformType_Default);
    }
}

std::string CommonVariable::Platform() {
    std::string folder = PlatformFolder();
    // Relies on the folder ending in "/", as all three constants do: "IOS/" becomes "IOS". A
    // constant without the slash would lose its last letter.
    folder.pop_back();
    return folder;
}

// The returned reference is mutable and shared: a caller that assigns a field changes it for all
// later readers.
CommonVariable::IPConfig& CommonVariable::IPConfig::Values() {
    static IPConfig config = [] {
        IPConfig c;
        const nlohmann::json s = Section("IPConfig");
// The member name doubles as the JSON key: TAKE(LobbyHost) becomes Take(s, "LobbyHost",
// c.LobbyHost). Renaming a member therefore also changes the key looked up in the settings.
#define TAKE(field) Take(s, #field, c.field)
        TAKE(FrontLoginUseIndex);
        TAKE(FrontServiceHostArray);
        TAKE(RankServiceCDN);
        TAKE(RankTopicServiceCDN);
        TAKE(RankPointServiceCDN);
        TAKE(AvatarCDNPath);
        TAKE(DefaultAvatarList);
        TAKE(LobbyHost);
        TAKE(BundleHost);
        TAKE(CommonAssetsHost);
        TAKE(LoginHost);
        TAKE(LogServerHost);
        TAKE(TokenGuide);
        TAKE(StickerCDNPath);
        TAKE(SMARTFOX);
        TAKE(ADWindowServiceCDN);
        TAKE(ADLamboxServiceCDN);
        TAKE(StaticData);
        TAKE(BulletinKanban);
        TAKE(RefreshGameData);
        TAKE(SFSHost);
        TAKE(ShopChannelData);
        TAKE(SFSType);
        TAKE(GameHistoryPath);
#undef TAKE
        return c;
    }();
    return config;
}

// Two links come from the settings; the other strings start empty and forceUpdate starts false,
// until code assigns them through this reference.
CommonVariable::NetworkContext& CommonVariable::NetworkContext::Values() {
    static NetworkContext context = [] {
        NetworkContext c;
        const nlohmann::json s = Section("NetworkContext");
        Take(s, "fbFansUrl", c.fbFansUrl);
        Take(s, "officialWebSite", c.officialWebSite);
        return c;
    }();
    return context;
}

// The fallback runs when OpenURL throws. Its two parts are read from the settings at that moment
// and joined with nothing between them, so the details address must end where the identifier is to
// follow.
void CommonVariable::NetworkContext::OpenUpdateURL() {
    try {
        engine::Application::OpenURL(Values().googlePlayUrl);
    } catch (const std::exception& e) {
        const nlohmann::json s = Section("NetworkContext");
        std::string details, identifier;
        Take(s, "androidStoreDetailsUrl", details);
        Take(s, "applicationIdentifier", identifier);
        engine::Application::OpenURL(details + identifier);
        engine::Log::Error("CommonVariable", e.what());
    }
}

CommonVariable::GameBundlePath& CommonVariable::GameBundlePath::Values() {
    static GameBundlePath paths = [] {
        GameBundlePath p;
        const std::string& host = IPConfig::Values().BundleHost;
        p.GameIcon.assign(3, "http://" + host + "/QOR_AssetBundle/");
        Take(Section("GameBundlePath"), "BundleFolder", p.BundleFolder);
        // Starts as the bare host, without scheme or path, until SetBundleURL replaces it.
        p.BundlePath = host;
        // Gives the ids "200001" to "200008" and, at the same indexes, the folders "200001/" to
        // "200008/".
        for (int i = 1; i <= 8; ++i) {
            p.GameID.push_back("20000" + std::to_string(i));
            p.GameFolder.push_back(p.GameID.back() + "/");
        }
        p.UpdateGame = {false};
        return p;
    }();
    return paths;
}

void CommonVariable::GameBundlePath::SetBundleURL(std::string value) { Values().BundlePath = std::move(value); }

// Keeps GameFolder and GameID parallel: {"200003"} gives the folder "200003/" at index 0. The
// folders are built before the move, because value can't be relied on afterwards.
void CommonVariable::GameBundlePath::SetGameFolder(std::vector<std::string> value) {
    GameBundlePath& p = Values();
    p.GameFolder.clear();
    for (const std::string& id : value) p.GameFolder.push_back(id + "/");
    p.GameID = std::move(value);
}

// The sign is checked before the cast, which would turn a negative index into a huge one. With the
// start-up ids, 0 gives "200001" and 8 gives "".
std::string CommonVariable::GameBundlePath::GetQorGameId(int32_t idx) {
    if (idx < 0) throw std::out_of_range("GetQorGameId: negative index");
    const auto& ids = Values().GameID;
    return static_cast<size_t>(idx) < ids.size() ? ids[static_cast<size_t>(idx)] : std::string();
}

// Compares whole ids in list order, so with the start-up ids "200003" gives 2.
int32_t CommonVariable::GameBundlePath::GetGameIDIndex(const std::string& gameID) {
    const auto& ids = Values().GameID;
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == gameID) return static_cast<int32_t>(i);
    engine::Log::Warning("CommonVariable", "Input gameID not found : " + gameID);
    return -1;
}

// With the single start-up flag, a list of three replaces it, while a list of one is ignored.
// Flags of an unchanged count are set through the overload that takes an index.
void CommonVariable::GameBundlePath::SetUpdateGames(std::vector<bool> value) {
    if (value.size() != Values().UpdateGame.size()) Values().UpdateGame = std::move(value);
}

void CommonVariable::GameBundlePath::SetUpdateGames(int32_t index, bool value) {
    auto& flags = Values().UpdateGame;
    // The subscript of a vector does no bounds check, so the index is checked here first.
    if (index < 0 || static_cast<size_t>(index) >= flags.size())
        throw std::out_of_range("SetUpdateGames: index outside the flags");
    flags[static_cast<size_t>(index)] = value;
}

// Returned as const, so the tokens stay as they were read on first use.
const CommonVariable::AttributionEvents& CommonVariable::AttributionEvents::Values() {
    static const AttributionEvents events = [] {
        AttributionEvents e;
        const nlohmann::json s = Section("AttributionEvents");
        Take(s, "TutorialDone", e.TutorialDone);
        Take(s, "Registration", e.Registration);
        Take(s, "FBBinding", e.FBBinding);
        Take(s, "Purchased", e.Purchased);
        Take(s, "QuickLogin", e.QuickLogin);
        Take(s, "Exp100K", e.Exp100K);
        Take(s, "Exp30K", e.Exp30K);
        Take(s, "Exp5K", e.Exp5K);
        Take(s, "Exp3K", e.Exp3K);
        Take(s, "Lottery", e.Lottery);
        return e;
    }();
    return events;
}

const CommonVariable::PushNotification& CommonVariable::PushNotification::Values() {
    static const PushNotification push = [] {
        PushNotification p;
        const nlohmann::json s = Section("PushNotification");
        Take(s, "appId", p.appId);
        Take(s, "EventKey", p.EventKey);
        return p;
    }();
    return push;
}

}  // namespace Pellarine::Lobby
