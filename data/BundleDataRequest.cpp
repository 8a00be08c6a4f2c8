#include "data/BundleDataRequest.h"

#include "core/DebugEx.h"
#include "core/extensions/StringExtension.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

BundleDataRequest::BundleDataRequest(std::string key, int32_t ver, std::vector<std::string> objectKeys)
    : BaseDataRequest(std::move(key), ver), _objectKeys(std::move(objectKeys)) {}

std::string BundleDataRequest::ResPaths(size_t i) const {
    if (i >= _objectKeys.size()) return {};
    return StringExtension::ExRemoveExtension(_key) + "/" + StringExtension::ExRemoveExtension(_objectKeys[i]);
}

std::string BundleDataRequest::DownloadPath() const { return StringExtension::ExRemoveExtension(_key) + kBundleSuffix; }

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

namespace {
template <class T>
bool TryLoad(engine::AssetBundle& bundle, const std::string& name, engine::Any& out) {
    if (auto asset = bundle.LoadAsset<T>(name)) {
        out = engine::Any(std::move(asset));
        return true;
    }
    return false;
}
}  // namespace

engine::Any BundleDataRequest::LoadObject(engine::AssetBundle& bundle, const std::string& name) const {
    engine::Any out;
    (void)(TryLoad<engine::Texture2D>(bundle, name, out) || TryLoad<engine::Sprite>(bundle, name, out) ||
           TryLoad<engine::AudioClip>(bundle, name, out) || TryLoad<engine::GameObject>(bundle, name, out) ||
           TryLoad<engine::TextAsset>(bundle, name, out) || TryLoad<engine::Material>(bundle, name, out) ||
           TryLoad<engine::Font>(bundle, name, out) || TryLoad<engine::AnimationClip>(bundle, name, out));
    return out;
}

engine::Any GameObjBundleRequest::LoadObject(engine::AssetBundle& bundle, const std::string& name) const {
    engine::Any out;
    TryLoad<engine::GameObject>(bundle, name, out);
    return out;
}
