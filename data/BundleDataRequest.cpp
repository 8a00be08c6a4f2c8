#include "data/BundleDataRequest.h"

#include "core/DebugEx.h"
#include "core/extensions/StringExtension.h"
#include "data/assets/DataObject.h"
#include "data/tables/LoaderManager.h"
#include "engine/object/GameObject.h"

BundleDataRequest::BundleDataRequest(std::string key, int32_t ver, std::vector<std::string> objectKeys)
    : BaseDataRequest(std::move(key), ver), _objectKeys(std::move(objectKeys)) {}

std::string BundleDataRequest::ResPaths(size_t i) const {
    if (i >= _objectKeys.size()) return {};
    return StringExtension::ExRemoveExtension(_key) + "/" + StringExtension::ExRemoveExtension(_objectKeys[i]);
}

std::string BundleDataRequest::DownloadPath() const { return LoaderManager::ChangeToBundlePath(_key); }

engine::Any BundleDataRequest::GetData(const DataTransfer* transfer) const {
    std::shared_ptr<engine::AssetBundle> bundle = transfer ? transfer->assetBundle() : nullptr;
    if (!bundle) {
        DebugEx::LogError("[Error] the BundleGetter data is null.");
        return {};
    }
    return engine::Any(std::move(bundle));
}

engine::Coroutine BundleDataRequest::HandleBundleData(std::shared_ptr<engine::AssetBundle> bundle) {
    for (size_t i = 0; i < _objectKeys.size(); ++i) {
        engine::Any object = LoadObject(*bundle, _objectKeys[i]);
        if (object.HasValue()) AddData(ResPaths(i), std::move(object));
    }
    co_return;
}

engine::Any BundleDataRequest::LoadObject(engine::AssetBundle& bundle, const std::string& name) const {
    return DataObject::LoadAny(bundle, name).ToAny();
}
