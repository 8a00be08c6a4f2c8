/*
 * Downloads one bundle and keeps weak references to the objects loaded from it. The constructor
 * starts the transfer; MoveNext polls it, takes over the bundle and, when a load was asked for,
 * fills the list in that same call. GetAssetAsync answers from live objects or sets _loadAssets,
 * and the request it returns then drives MoveNext.
 */
#include "data/assets/AssetBundleEx.h"

#include "core/routine/IEnumeratorV2.h"
#include "data/assets/DataObject.h"
#include "data/assets/WWWMgr.h"

namespace {
constexpr const char* kLoadFailed = "載入失敗";

// An asset's object name: its file name without directories and extension.
std::string ObjectName(const std::string& assetName) {
    // Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole name stays. The cut
    // is at the first dot: "ui/icon.hd.png" gives "icon".
    std::string name = assetName.substr(assetName.rfind('/') + 1);
    return name.substr(0, name.find('.'));
}
}  // namespace

AssetBundleEx::AssetBundleEx(std::string url, int32_t version) : url_(std::move(url)), version_(version) {
    _www = WWWMgr::LoadFromUrl(url_ + "." + DMV2Settings::PlatformExtension + "." + DMV2Settings::AssetBundleExtension,
                               version_, true);
}

AssetBundleEx::~AssetBundleEx() {
    if (_www) _www->Dispose();
}

std::shared_ptr<engine::IEnumerator> AssetBundleEx::LoadAllAssetsAsync() {
    _loadAssets = true;
    return shared_from_this();
}

std::shared_ptr<void> AssetBundleEx::GetAsset(std::type_index type, const std::string& name) const {
    return _assets.Find(type, name, true);
}

std::shared_ptr<AssetRequest> AssetBundleEx::GetAssetAsync(std::type_index type, const std::string& name) {
    if (std::shared_ptr<void> found = GetAsset(type, name)) {
        return std::make_shared<AssetRequest>(url_, name, version_, type, std::move(found));
    }
    // After an error nothing is loaded again; the request built below sees the error and ends at
    // once.
    if (!error_) {
        // Objects added or lost since the last load are loaded again.
        isDone_ = false;
        progress_ = 0;
        _loadAssets = true;
    }
    return std::make_shared<AssetRequest>(name, type, shared_from_this());
}

bool AssetBundleEx::MoveNext() {
    // A finished collection still runs on when a load was asked for after the download.
    if (isDone_ && !_loadAssets) return false;
    if (_www) {
        _www->MoveNext();
        if (!_www->isDone()) {
            progress_ = _www->progress();
            return true;
        }
        isDone_ = true;
        progress_ = 1;
        // The bundle is taken before the transfer is disposed; resetting _www keeps this block
        // from running twice.
        _ab = _www->assetBundle();
        _www->Dispose();
        _www.reset();
    }
    if (!_ab) {
        isDone_ = true;
        _loadAssets = false;
        error_ = kLoadFailed;
        return false;
    }
    if (_loadAssets) LoadAll();
    isDone_ = true;
    return false;
}

void AssetBundleEx::LoadAll() {
    _assets.Clear();
    for (const std::string& assetName : _ab->GetAllAssetNames()) {
        DataObject object = DataObject::LoadAny(*_ab, assetName);
        // Only a weak reference stays, so an object that nothing else holds is gone by the next
        // lookup.
        if (object.HasValue()) _assets.Add(ObjectName(assetName), object.type(), object.ptr());
    }
    if (_assets.empty()) error_ = kLoadFailed;
    progress_ = 1;
    _loadAssets = false;
}

const engine::YieldInstruction& AssetBundleEx::Current() const { return Molvek::CoroutineV2Core::NoWait(); }

void AssetBundleEx::Dispose() {
    if (_www) _www->Dispose();
    _www.reset();
    if (_ab) _ab->Unload(true);
    _ab.reset();
    _assets.Clear();
    _loadAssets = false;
    isDone_ = true;
    progress_ = 1;
    error_ = "已呼叫Dispose()銷燬";
}
