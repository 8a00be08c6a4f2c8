#include "slot/framework/testload/SceneBundleOpening.h"

#include "app/CasinoApp.h"
#include "engine/object/GameObject.h"
#include "slot/framework/testload/BundleLoader.h"

#include <filesystem>

namespace Korvane::Slot::Test {

void SceneBundleOpening::Install() {
    CasinoApp::SceneBundleOpener() = [](const AppOptions& options, std::string& why) {
        std::error_code error;
        if (!std::filesystem::is_directory(options.sceneBundleDir, error)) {
            why = "there is no such folder";
            return false;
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
