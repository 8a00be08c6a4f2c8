/*
 * Tracks one object wanted from a collection. A waiting request advances the shared collection
 * from its own MoveNext, then takes a strong reference to the object and lets the collection go.
 * Failures are reported with this request's own text, not the collection's error.
 */
#include "data/assets/AssetRequest.h"

#include "core/routine/IEnumeratorV2.h"
#include "data/assets/IAssetCollection.h"
#include "engine/assets/AssetBundle.h"

AssetRequest::AssetRequest(std::string url, std::string name, int32_t version, std::type_index type,
                           std::shared_ptr<void> asset)
    : url_(std::move(url)),
      name_(std::move(name)),
      version_(version),
      type_(type),
      asset_(std::move(asset)),
      isDone_(true),
      progress_(1) {}

AssetRequest::AssetRequest(std::string name, std::type_index type, std::shared_ptr<IAssetCollection> collection)
    : url_(collection->url()), name_(std::move(name)), version_(collection->version()), type_(type) {
    if (collection->error()) {
        isDone_ = true;
        progress_ = 1;
        // MissingText reads the source kind from _req, so it is set just for that call. Without
        // it, a failed resource load would be named as an AssetBundle one.
        _req = collection;
        error_ = MissingText();
        _req.reset();
        return;
    }
    _req = std::move(collection);
}

// "載入{0}資源失敗: ({1}){2}@{3}": the source kind, the type, the name and the address.
std::string AssetRequest::MissingText() const {
    const char* from = _req && _req->From() == AssetsFrom::Resources ? "Resources" : "AssetBundle";
    const std::string typeName = engine::AssetLoaders::TypeNameOf(type_).value_or(type_.name());
    return std::string("載入") + from + "資源失敗: (" + typeName + ")" + name_ + "@" + url_;
}

bool AssetRequest::MoveNext() {
    if (isDone_ || !_req) return false;
    _req->MoveNext();
    progress_ = _req->progress();
    // The collection's isDone decides, not its MoveNext result, since another request may have
    // finished it already.
    isDone_ = _req->isDone();
    if (!isDone_) return true;
    asset_ = _req->GetAsset(type_, name_);
    // This has to come before _req is reset, for the same source kind.
    if (!asset_) error_ = MissingText();
    progress_ = 1;
    _req.reset();
    return false;
}

const engine::YieldInstruction& AssetRequest::Current() const { return Molvek::CoroutineV2Core::NoWait(); }

void AssetRequest::Dispose() {
    // Drops this request's references only; the collection itself is not disposed.
    _req.reset();
    asset_.reset();
    isDone_ = true;
    progress_ = 1;
    error_ = "物件已呼叫Dispose()銷燬";
}
