#pragma once

#include "engine/device/Application.h"

#include <string>

// The bundle roots: below the storage server's path and below the packaged bundle folder.
class PathSetting {
public:
    // Set by the lobby shell: the storage path of the service setting (ends with "/"), the bingo
    // game bundle path, and the packaged read-only folder ("file://" and a folder).
    static inline std::string storagePath;
    static inline std::string bingoGameBundlePath;
    static inline std::string streamingAssetsPath;

    static std::string Web() { return storagePath + "StreamingAssets/AssetBundles/Android/"; }
    static std::string Streaming() { return streamingAssetsPath + "/AssetBundles/Android/"; }
    static std::string SlotGameWeb() { return storagePath + "slotgames/Android/"; }
    static std::string SlotGameStreaming() { return streamingAssetsPath + "/slotgames/Android/"; }
    static std::string BingoGameWeb() { return bingoGameBundlePath + "Android/"; }
    static std::string GameStreaming() { return streamingAssetsPath + "/bingogames/Android/"; }

    class Utility {
    public:
        static constexpr const char* AssetBundlesOutputPath = "AssetBundles";
        // Empty for a platform without bundles of its own.
        static std::string GetPlatformForAssetBundles(engine::RuntimePlatform platform);
        static std::string GetPlatformName() { return GetPlatformForAssetBundles(engine::Application::platform()); }
    };
};
