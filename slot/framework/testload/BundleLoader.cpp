/*
 * Opens a scene from bundle files, either by itself in Awake or when the two debug buttons are
 * pressed. Both paths go through LoadVariant and LoadScene, which build a path on the shared asset
 * folder and hand it to Load. The folder and the open scene bundle are static, so they outlive the
 * component, while the variant bundle belongs to the component. LoadScene also binds a delegate to
 * the injector's settings event, which OnDestroy takes off again.
 */
#include "slot/framework/testload/BundleLoader.h"

#include "core/Injector.h"
#include "data/bundles/BundleEncryptKeyCode.h"
#include "data/bundles/PathSetting.h"
#include "engine/assets/AssetBundle.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/ui/GUI.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

using Korvane::Slot::Test::BundleLoader;

ENGINE_TYPE(Korvane::Slot::Test::BundleLoader, "Korvane.Slot.Test.BundleLoader") {
    type.Base<engine::Behaviour>()
        .Field("bundleName", &BundleLoader::bundleName)
        .Field("sceneName", &BundleLoader::sceneName)
        .Field("variantBundleName", &BundleLoader::variantBundleName)
        .Field("variant", &BundleLoader::variant)
        .Field("decryptBundle", &BundleLoader::decryptBundle)
        .Field("autoLoad", &BundleLoader::autoLoad)
        .Method("LoadVariant", &BundleLoader::LoadVariant)
        .Method("LoadScene", &BundleLoader::LoadScene);
}

namespace Korvane::Slot::Test {

namespace {

constexpr const char* kSource = "BundleLoader";

// Shared by all loaders; while it is unset, AssetFolder falls back to the packaged bundles' path.
std::optional<std::string>& FolderSetting() {
    static std::optional<std::string> folder;
    return folder;
}

// The scene bundle stays loaded once this object is gone: the scene it opens is built from it a
// frame later, and the platform keeps a loaded bundle until it is unloaded.
std::shared_ptr<engine::AssetBundle>& OpenSceneBundle() {
    static std::shared_ptr<engine::AssetBundle> bundle;
    return bundle;
}

}  // namespace

// waitingForSettings_ is left out on purpose of the list and starts false: the delegate is bound
// to the other object, so the copy has none to remove.
BundleLoader::BundleLoader(const BundleLoader& other)
    : Behaviour(other),
      bundleName(other.bundleName),
      sceneName(other.sceneName),
      variantBundleName(other.variantBundleName),
      variant(other.variant),
      variantBundle(other.variantBundle),
      decryptBundle(other.decryptBundle),
      autoLoad(other.autoLoad) {}

std::string BundleLoader::AssetFolder() {
    if (FolderSetting()) return *FolderSetting();
    std::string folder = PathSetting::streamingAssetsPath;
    constexpr std::string_view scheme = "file://";
    if (folder.starts_with(scheme)) folder.erase(0, scheme.size());
    return folder;
}

void BundleLoader::SetAssetFolder(std::string folder) { FolderSetting() = std::move(folder); }

void BundleLoader::Awake() {
    if (!autoLoad) return;
    LoadVariant();
    LoadScene();
    engine::Object::Destroy(gameObject());
}

void BundleLoader::OnGUI() {
    if (engine::GUI::Button(engine::Rect{10, 10, 200, 40}, kLoadVariantButton)) LoadVariant();
    if (engine::GUI::Button(engine::Rect{10, 60, 200, 40}, kLoadSceneButton)) LoadScene();
}

void BundleLoader::OnDestroy() {
    // The settings event must not reach a loader that has gone.
    if (waitingForSettings_)
        Injector::onInjectSettingReady().Remove(
            engine::Delegate<void()>::Bind(this, &BundleLoader::OnInjectSettingReady));
    waitingForSettings_ = false;
}

std::shared_ptr<engine::AssetBundle> BundleLoader::Load(const std::string& path) const {
    engine::Log::Info(kSource, "Load Bundle from :" + path);
    try {
        // A plain bundle loads straight from its file; a scrambled one has to be read whole and
        // unscrambled in memory first.
        if (!decryptBundle) return engine::AssetBundle::LoadFromFile(path);
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            engine::Log::Error(kSource, "cannot read " + path);
            return nullptr;
        }
        // Stream buffer iterators take the raw bytes; formatted reading would skip those that look
        // like white space.
        std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        BundleEncryptKeyCode::DecryptData(bytes);
        return engine::AssetBundle::LoadFromMemory(std::move(bytes), path);
    } catch (const std::exception& e) {
        engine::Log::Error(kSource, e.what());
        return nullptr;
    }
}

// With the default names the file is lang.eng in the asset folder. A failed load leaves
// variantBundle null, dropping the one held before.
void BundleLoader::LoadVariant() { variantBundle = Load(AssetFolder() + "/" + variantBundleName + "." + variant); }

void BundleLoader::LoadScene() {
    std::shared_ptr<engine::AssetBundle> bundle = Load(AssetFolder() + "/" + bundleName);
    // A failed load keeps the scene bundle of an earlier call.
    if (bundle) OpenSceneBundle() = std::move(bundle);
    // The button can call this repeatedly, but the delegate is bound only once, matching the
    // single Remove in OnDestroy.
    if (!waitingForSettings_) {
        Injector::onInjectSettingReady().Add(engine::Delegate<void()>::Bind(this, &BundleLoader::OnInjectSettingReady));
        waitingForSettings_ = true;
    }
    engine::SceneManager::LoadScene(sceneName);
}

void BundleLoader::OnInjectSettingReady() { Injector::Inject(this); }

}  // namespace Korvane::Slot::Test
