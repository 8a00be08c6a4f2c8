#pragma once

#include "engine/assets/AssetBundle.h"

#include <cstdint>
#include <optional>
#include <string>

// Reads the version and hash texts that the bundle build puts into a bundle.
class AssetBundleUtils {
public:
    static constexpr const char* VERSION_NAME = "bundle_version";
    static constexpr const char* VERSION_TEMP_PATH = "Assets/bundle_version.txt";
    static constexpr const char* HASH_NAME = "bundle_hash";
    static constexpr const char* HASH_TEMP_PATH = "Assets/bundle_hash.txt";

    // 0 for a missing file, a file that is not a bundle, or a version that is not a number.
    static int32_t GetBundleVersion(const std::string& path);
    static int32_t GetBundleVersion(engine::AssetBundle& bundle);
    // None on any failure.
    static std::optional<std::string> GetBundleHash(const std::string& path);
    static std::optional<std::string> GetBundleHash(engine::AssetBundle& bundle);
};
