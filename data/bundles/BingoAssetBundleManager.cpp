/*
 * Points the sample bundle loader at a directory or address, then runs asset and scene loads as
 * coroutines that step a request until it finishes. A failed asset load may show a dialog, and
 * confirming it can start the same load again as a new coroutine.
 */
#include "data/bundles/BingoAssetBundleManager.h"

#include "core/DebugEx.h"
#include "core/routine/CoroutineV2.h"
#include "data/bundles/LobbyAssetBundleManager.h"
#include "data/bundles/PathSetting.h"
#include "engine/loop/Time.h"

namespace {

// Does nothing while no mask hook is set.
void SetMask(bool show) {
    if (LobbyAssetBundleManager::setResourceLoadingMask) LobbyAssetBundleManager::setResourceLoadingMask(show);
}

// The request's asset; a request kind that cannot give one counts as a failed load.
std::shared_ptr<void> AssetOf(const BundleRequestBaseV2& info) {
    try {
        return info.GetAsset();
    } catch (const std::exception& error) {
        DebugEx::LogError(error.what());
        return nullptr;
    }
}

}  // namespace

void BingoAssetBundleManager::SetMode(PathMode mode) {
    // Remembers the mode and passes the matching source on at once, so the path field for that
    // mode must be filled before this call.
    _mode = mode;
    switch (mode) {
        case PathMode::LOCAL: SampleBundleManager::SetSourceAssetBundleDirectory(_directoryPath); break;
        case PathMode::WEB: SampleBundleManager::SetSourceAssetBundleURL(_webURL); break;
        case PathMode::MOBIL:
            SampleBundleManager::SetSourceAssetBundleURL(PathSetting::streamingAssetsPath + "/" + _mobileURL + "/");
            break;
    }
}

void BingoAssetBundleManager::UpdatePath() {
    // The storage path is joined without a separator, so it has to end in its own slash.
    _webURL = PathSetting::storagePath + "StreamingAssets/AssetBundles/";
    SetMode(PathMode::WEB);
}

void BingoAssetBundleManager::Initialize() {
    // The source is set before the loader's own start routine is launched.
    UpdatePath();
    CoroutineV2::StartCoroutine(SampleBundleManager::Initialize());
}

// The parameters are taken by value, so the request and callbacks outlive the caller across the
// yields.
engine::Coroutine BingoAssetBundleManager::LoadGameAssetBundle(std::shared_ptr<BundleRequestBaseV2> info,
                                                               std::function<void()> LoadComplete,
                                                               std::function<void()> LoadFail, bool ForceLoad,
                                                               bool isShowMask) {
    if (isShowMask) SetMask(true);
    const float start = engine::Time::realtimeSinceStartup();
    info->Request = SampleBundleManager::LoadAssetAsync(info->AssetBundleName, info->AssetName, info->GetDataType());
    if (!info->Request) {
        if (isShowMask) SetMask(false);
        co_return;
    }
    while (info->Request->MoveNext()) co_yield nullptr;
    // Read only once MoveNext has reported the end of the request.
    std::shared_ptr<void> asset = AssetOf(*info);
    if (!asset) {
        DebugEx::LogError("<color=red>Load fail ", info->AssetBundleName, "</color>");
        if (showOkDialog) {
            // The dialog still appears, with an empty text, when no string lookup is set.
            std::string text = LobbyAssetBundleManager::getString ? LobbyAssetBundleManager::getString(1003) : "";
            // The captures keep the request and callbacks alive until the user answers; without
            // ForceLoad, confirming only closes the matter.
            showOkDialog(text, [info, LoadComplete, LoadFail, ForceLoad] {
                if (ForceLoad) ForceLoadCallBack(info, LoadComplete, LoadFail, ForceLoad);
            });
        }
        // Runs right after the dialog is requested, without waiting for the answer, so a forced
        // load can report failure here and completion later from the retry.
        if (LoadFail) LoadFail();
        if (ForceLoad) {
            if (isShowMask) SetMask(false);
            co_return;
        }
    } else {
        // Stored before the callback, so LoadComplete can already read the asset from the request.
        info->Asset = asset;
        if (LoadComplete) LoadComplete();
    }
    // Only a mask this load showed is hidden: a hide without a show would take down someone
    // else's mask.
    if (isShowMask) SetMask(false);
    DebugEx::Log(info->AssetName, info->Asset ? " was" : " was not", " loaded seccessfully in ",
                 engine::Time::realtimeSinceStartup() - start, " seconds");
}

void BingoAssetBundleManager::ForceLoadCallBack(std::shared_ptr<BundleRequestBaseV2> info,
                                                std::function<void()> LoadComplete, std::function<void()> LoadFail,
                                                bool ForceLoad) {
    // The retry always shows the mask, whatever the first attempt asked for, and keeps ForceLoad,
    // so a further failure can offer the dialog again.
    CoroutineV2::StartCoroutine(
        LoadGameAssetBundle(std::move(info), std::move(LoadComplete), std::move(LoadFail), ForceLoad, true));
}

engine::Coroutine BingoAssetBundleManager::LoadSceneAsync(std::shared_ptr<SceneBundleRequestV2> info) {
    const float start = engine::Time::realtimeSinceStartup();
    info->Request = SampleBundleManager::LoadLevelAsync(info->AssetBundleName, info->AssetName, info->IsAdditive);
    // Without a request there is nothing to step, so the routine ends before the finish message.
    if (!info->Request) co_return;
    while (info->Request->MoveNext()) co_yield nullptr;
    DebugEx::Log("Finished loading scene ", info->AssetName, " in ", engine::Time::realtimeSinceStartup() - start,
                 " seconds");
}
