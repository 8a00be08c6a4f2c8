/*
 * Opens scrambled bundle files from one of two folders and indexes their assets by normalised
 * path. A load turns the name into a path, reads and decrypts the whole file, opens it from memory
 * and then fills three containers that belong together: the open bundles, their names and the path
 * index. Refusals and failures are logged through the optional logger and not thrown. The folder
 * paths must be set before a load or a file check.
 */
#include "slot/framework/services/bundles/OptionalBundleService.h"

#include "data/bundles/BundleEncryptKeyCode.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace Korvane {

OptionalBundleService::~OptionalBundleService() { ClearBundle(); }

void OptionalBundleService::Warn(const std::string& text) {
    if (logger) logger->LogWarning(text);
}

bool OptionalBundleService::IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The length is given because the set contains a NUL, which would otherwise end the literal.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// Used both when indexing and when looking up, so the two spellings meet: "UI\Skin\Top.PNG"
// becomes "ui/skin/top.png".
std::string OptionalBundleService::AssetKey(std::string_view path) {
    std::string key(path);
    std::replace(key.begin(), key.end(), '\\', '/');
    // The unsigned char parameter matters: std::tolower is undefined for negative char values.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

void OptionalBundleService::LoadOptionalBundle(const std::string& bundleName, bool isCommon) {
    LoadAssetBundle(bundleName, isCommon);
}

std::string OptionalBundleService::BundleFilePath(const std::string& bundleName, bool isCommon) {
    const std::string& folder = isCommon ? commonSkinBundlepath : gameBundlePath;
    if (folder.empty()) {
        Warn("Path is null, please assign path before use.");
        return {};
    }
    if (!IsPlainName(bundleName)) {
        Warn("[OptionalBundleService] Bundle name is not a file name: \"" + bundleName + "\"");
        return {};
    }
    return (std::filesystem::path(folder) / bundleName).string();
}

void OptionalBundleService::LoadAssetBundle(const std::string& bundleName, bool isCommon) {
    const std::string path = BundleFilePath(bundleName, isCommon);
    if (path.empty()) return;
    // Compared by name alone: a bundle "skin" opened from the common folder also blocks "skin" of
    // the game folder until ClearBundle.
    if (std::find(loadedBundleName.begin(), loadedBundleName.end(), bundleName) != loadedBundleName.end()) {
        Warn("Same bundle detected.");
        return;
    }
    Warn(bundleName + " : " + path);

    std::ifstream file(path, std::ios::binary);
    // On some platforms a stream opens on a directory without an error, so that case is tested
    // separately.
    if (!file || std::filesystem::is_directory(path)) {
        Warn("[OptionalBundleService] Bundle file not found: " + path);
        return;
    }
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::shared_ptr<engine::AssetBundle> bundle;
    // Nothing is recorded until the bundle has opened, so after a failure the same name can be
    // tried again.
    try {
        bundle = engine::AssetBundle::LoadFromMemory(std::move(BundleEncryptKeyCode::DecryptData(bytes)), bundleName);
    } catch (const std::exception& error) {
        Warn("[OptionalBundleService] " + bundleName + " does not open: " + error.what());
        return;
    }
    bundles.push_back(bundle);
    loadedBundleName.push_back(bundleName);
    if (logger) logger->Log("[OptionalBundleService] Add bundle " + bundleName);
    for (const std::string& name : bundle->GetAllAssetNames()) {
        // Two open bundles with one asset name: the first keeps serving it.
        if (!dataDic.emplace(AssetKey(name), bundle).second)
            Warn("[OptionalBundleService] " + name + " of " + bundleName + " is already served by another bundle");
    }
}

// Unloads explicitly, since a shared_ptr held elsewhere would keep a bundle open after the lists
// let go. Clearing the names lets the same bundles be loaded again.
void OptionalBundleService::ClearBundle() {
    for (const auto& bundle : bundles) bundle->Unload(true);
    bundles.clear();
    dataDic.clear();
    loadedBundleName.clear();
}

// Tells only that a regular file is there, not that it decrypts or opens. An unset folder or a
// refused name is logged and gives false.
bool OptionalBundleService::FindAssetInEditorMode(const std::string& bundleName, bool isCommon) {
    const std::string path = BundleFilePath(bundleName, isCommon);
    return !path.empty() && std::filesystem::is_regular_file(path);
}

}  // namespace Korvane

ENGINE_TYPE(Korvane::OptionalBundleService, "Korvane.OptionalBundleService") { type.Base<Korvane::IProxy>(); }
