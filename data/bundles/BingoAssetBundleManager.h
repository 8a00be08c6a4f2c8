#pragma once

#include "data/bundles/BundleRequestBaseV2.h"
#include "data/bundles/SceneBundleRequestV2.h"
#include "engine/loop/Coroutine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Loads V2 bundle requests through the sample bundle manager with the resource-loading mask and,
// on failure, an OK dialog that retries when the load was forced.
class BingoAssetBundleManager {
public:
    enum class PathMode : int32_t { LOCAL = 0, WEB = 1, MOBIL = 2 };

    // The lobby shell's OK dialog (message, callback on OK).
    static inline std::function<void(const std::string&, std::function<void()>)> showOkDialog;

    static PathMode Mode() { return _mode; }
    static void SetMode(PathMode mode);
    static void Initialize();
    static void UpdatePath();
    static engine::Coroutine LoadGameAssetBundle(std::shared_ptr<BundleRequestBaseV2> info,
                                                 std::function<void()> LoadComplete, std::function<void()> LoadFail,
                                                 bool ForceLoad, bool isShowMask);
    static void ForceLoadCallBack(std::shared_ptr<BundleRequestBaseV2> info, std::function<void()> LoadComplete,
                                  std::function<void()> LoadFail, bool ForceLoad);
    static engine::Coroutine LoadSceneAsync(std::shared_ptr<SceneBundleRequestV2> info);

    static inline std::string _directoryPath = "/Assets/_Web_/StreamingAssets/AssetBundles/Android/";
    static inline std::string _webURL;
    static inline std::string _mobileURL = "AssetBundles";
    static inline bool IsLocation = false;

private:
    static inline PathMode _mode = PathMode::WEB;
};
