#include "slot/framework/testload/SceneBundleOpening.h"

#include "app/CasinoApp.h"
#include "app/Config.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Settings.h"
#include "slot/framework/testload/BundleLoader.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace Korvane::Slot::Test {

namespace {

// The development back ends a game without the lobby reaches: its token service and its game
// server, addresses of the development settings.
constexpr const char* kDevelopmentSettings = "slot_dev";
constexpr const char* kServerAddresses[] = {"cgHostUrl", "qorCreateAccountUrl", "qorLoginUrl", "frontLoginHostUrl",
                                            "gameServerUrl"};

// `url`'s path on `server` ("http://127.0.0.1/a/b" on "http://127.0.0.1:4000/" is
// "http://127.0.0.1:4000/a/b").
std::string OnServer(const std::string& url, std::string server) {
    const size_t scheme = url.find("://");
    const size_t path = scheme == std::string::npos ? std::string::npos : url.find('/', scheme + 3);
    if (!server.empty() && server.back() != '/') server += '/';
    return server + (path == std::string::npos ? std::string() : url.substr(path + 1));
}

}  // namespace

void SceneBundleOpening::Install() {
    CasinoApp::SceneBundleOpener() = [](const AppOptions& options, std::string& why) {
        std::error_code error;
        if (!std::filesystem::is_directory(options.sceneBundleDir, error)) {
            why = "there is no such folder";
            return false;
        }
        // The development back ends are the server the program reached, as the lobby's are.
        const std::string server = Config::ServiceSettingHost();
        for (const char* key : kServerAddresses) {
            const std::string url = engine::Settings::Value<std::string>(kDevelopmentSettings, key, "");
            if (!url.empty()) engine::Settings::SetOverride(kDevelopmentSettings, key, OnServer(url, server));
        }
        BundleLoader::SetAssetFolder(options.sceneBundleDir.string());
        // It waits for its buttons: the console presses them.
        engine::GameObject* holder = engine::GameObject::Create("BundleLoader");
        holder->SetActive(false);
        BundleLoader* loader = holder->AddComponent<BundleLoader>();
        loader->autoLoad = false;
        loader->decryptBundle = options.sceneBundleScrambled;
        if (!options.sceneName.empty()) loader->sceneName = options.sceneName;
        holder->SetActive(true);
        return true;
    };
}

}  // namespace Korvane::Slot::Test
