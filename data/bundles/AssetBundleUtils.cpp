/*
 * Looks up the version and hash texts in a bundle. The path overloads open the file, hand over to
 * the overload for an open bundle and unload it again.
 */
#include "data/bundles/AssetBundleUtils.h"

#include <charconv>
#include <filesystem>

namespace {

std::shared_ptr<engine::AssetBundle> Open(const std::string& path) {
    std::error_code error;
    // The error code overload turns a file system error into "not a file" instead of an exception.
    if (!std::filesystem::is_regular_file(path, error)) return nullptr;
    try {
        return engine::AssetBundle::LoadFromFile(path);
    } catch (const engine::AssetBundleError&) {
        return nullptr;
    }
}

}  // namespace

int32_t AssetBundleUtils::GetBundleVersion(const std::string& path) {
    std::shared_ptr<engine::AssetBundle> bundle = Open(path);
    if (!bundle) return 0;
    const int32_t version = GetBundleVersion(*bundle);
    // The number is already copied out, so the assets can be destroyed too.
    bundle->Unload(true);
    return version;
}

int32_t AssetBundleUtils::GetBundleVersion(engine::AssetBundle& bundle) {
    std::shared_ptr<engine::TextAsset> text = bundle.LoadAsset<engine::TextAsset>(VERSION_NAME);
    if (!text) return 0;
    const std::string value = text->text();
    int32_t version = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), version);
    // The whole text must be the number: "12" gives 12, while "12a", a trailing newline or a value
    // too large for 32 bits gives 0.
    return error == std::errc() && end == value.data() + value.size() ? version : 0;
}

std::optional<std::string> AssetBundleUtils::GetBundleHash(const std::string& path) {
    std::shared_ptr<engine::AssetBundle> bundle = Open(path);
    if (!bundle) return std::nullopt;
    std::optional<std::string> hash = GetBundleHash(*bundle);
    bundle->Unload(true);
    return hash;
}

std::optional<std::string> AssetBundleUtils::GetBundleHash(engine::AssetBundle& bundle) {
    std::shared_ptr<engine::TextAsset> text = bundle.LoadAsset<engine::TextAsset>(HASH_NAME);
    if (!text) return std::nullopt;
    return text->text();
}
